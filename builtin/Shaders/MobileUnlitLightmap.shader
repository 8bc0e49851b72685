// Opaque and unlit: its texture alone, times its light map where it has one.
@shader Mobile/Unlit (Supports Lightmap)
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
void main() { fragColor = vec4(texture(_MainTex, vUv).rgb * LightmapLight(), 1.0); }
