// Opaque and unlit: its texture alone, times its light map where it has one; then the scene's fog.
@shader Mobile/Unlit (Supports Lightmap)
@include Lightmap.glsl
@include SceneFog.glsl

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
varying vec2 vUv;

@vertex
void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  LightmapPlace();
  FogPlace(uModel * vec4(aPosition, 1.0));
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() { fragColor = vec4(Fogged(texture(_MainTex, vUv).rgb * LightmapLight()), 1.0); }
