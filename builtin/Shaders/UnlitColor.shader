// Opaque: _Color times the vertex colour, multiplied in the vertex stage.
@shader Unlit/Color
@default _Color 1 1 1 1

uniform vec4 _Color;
varying vec4 vColor;

@vertex
void main() {
  vColor = aColor * _Color;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() { fragColor = vColor; }
