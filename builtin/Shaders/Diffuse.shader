// Opaque, under one fixed light from above and in front and the scene's light from all around, or under its light map
// where it has one; then the scene's fog.
@shader Mobile/Diffuse
@default _Color 1 1 1 1
@include Lightmap.glsl
@include Ambient.glsl
@include SceneFog.glsl

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
varying vec2 vUv;
varying vec3 vLight;
varying vec3 vNormal;

@vertex
const vec3 kToLight = normalize(vec3(-0.3, 0.8, -0.5));

void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vNormal = normalize(mat3(uModel) * aNormal);
  float direct = max(dot(vNormal, kToLight), 0.0);
#ifdef LIGHTMAP
  // The mixed light, which the shadow mask lets through.
  vLight = vec3(direct);
  LightmapPlace();
#else
  vLight = mix(AmbientLight(vNormal), vec3(1.0), direct);
#endif
  FogPlace(uModel * vec4(aPosition, 1.0));
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() {
#ifdef LIGHTMAP
  vec3 light = LightmapLightFacing(vNormal) + vLight * LightmapShadowMask();
#else
  vec3 light = vLight;
#endif
  fragColor = vec4(Fogged(texture(_MainTex, vUv).rgb * _Color.rgb * light), 1.0);
}
