// Drawn in place of a shader that is missing or broken.
@shader Placeholder
@cull off
@depth test

@vertex
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }

@fragment
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
