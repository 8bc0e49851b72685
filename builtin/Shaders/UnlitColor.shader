// Opaque: _Color times the vertex colour, multiplied in the vertex stage, and times its light map where it has one.
@shader Unlit/Color
@default _Color 1 1 1 1
@include Lightmap.glsl

uniform vec4 _Color;
varying vec4 vColor;

@vertex
void main() {
  vColor = aColor * _Color;
  LightmapPlace();
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() { fragColor = vec4(vColor.rgb * LightmapLight(), vColor.a); }
