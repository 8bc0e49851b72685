// Opaque: the texture as it is, times its light map where it has one.
@shader Unlit/Texture
@include Lightmap.glsl

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
varying vec2 vUv;

@vertex
void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  LightmapPlace();
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() {
  vec4 texel = texture(_MainTex, vUv);
  fragColor = vec4(texel.rgb * LightmapLight(), texel.a);
}
