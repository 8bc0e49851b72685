// Opaque, under one fixed light from above and in front, or under its light map where it has one.
@shader Mobile/Diffuse
@default _Color 1 1 1 1
@include Lightmap.glsl

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
varying vec2 vUv;
varying float vLight;

@vertex
const vec3 kToLight = normalize(vec3(-0.3, 0.8, -0.5));
const float kAmbient = 0.45;

void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#ifdef LIGHTMAP
  vLight = 1.0;
  LightmapPlace();
#else
  vLight = mix(kAmbient, 1.0, max(dot(normalize(mat3(uModel) * aNormal), kToLight), 0.0));
#endif
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() { fragColor = vec4(texture(_MainTex, vUv).rgb * _Color.rgb * vLight * LightmapLight(), 1.0); }
