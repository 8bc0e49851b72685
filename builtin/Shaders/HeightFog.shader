// Opaque, lit like Mobile/Diffuse (by its light map where it has one), and sunk in a fog that is thickest at _FogMin and gone at _FogMax: the share of
// fog rises from 0 at _FogMax to 1 at _FogMin, to the power _FogFalloff. Heights are the object's own y, or the
// world's with _FogRelativeWorldOrLocal at 1. With _ANIMATION at 1 the fog's surface waves along x and z with the
// real time. With _STANDARD_FOG at 1 a distance fog of the globals _StandardFogDensity and _StandardFogColor comes
// on top, in _FogColor instead with _OVERRIDE_FOG_COLOR at 1.
@shader City/HeightFog
@merge off
@default _Color 1 1 1 1
@default _FogColor 1 1 1 1
@default _FogMin -5
@default _FogMax 1
@default _FogFalloff 1
@default _FogRelativeWorldOrLocal 1
@include Lightmap.glsl
@include Ambient.glsl

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _FogColor;
uniform float _FogMin;
uniform float _FogMax;
uniform float _FogFalloff;
uniform float _FogRelativeWorldOrLocal;
uniform float _STANDARD_FOG;
uniform float _OVERRIDE_FOG_COLOR;
uniform float _ANIMATION;
uniform float _FogWaveSpeedX;
uniform float _FogWaveSpeedZ;
uniform float _FogWaveAmplitudeX;
uniform float _FogWaveAmplitudeZ;
uniform float _FogWaveFreqX;
uniform float _FogWaveFreqZ;
uniform float _StandardFogDensity;
uniform vec4 _StandardFogColor;
uniform vec4 _RealTime;
varying vec2 vUv;
varying vec3 vLight;
varying float vHeight;
varying float vDistanceFog;

@vertex
const vec3 kToLight = normalize(vec3(-0.3, 0.8, -0.5));

void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#ifdef LIGHTMAP
  vLight = vec3(1.0);
  LightmapPlace();
#else
  vec3 normal = normalize(mat3(uModel) * aNormal);
  vLight = mix(AmbientLight(normal), vec3(1.0), max(dot(normal, kToLight), 0.0));
#endif
  vec4 world = uModel * vec4(aPosition, 1.0);
  float height = mix(aPosition.y, world.y, step(0.5, _FogRelativeWorldOrLocal));
  if (_ANIMATION > 0.5) {
    float t = _RealTime.y;
    height += sin(world.x * _FogWaveFreqX + t * _FogWaveSpeedX) * _FogWaveAmplitudeX +
              sin(world.z * _FogWaveFreqZ + t * _FogWaveSpeedZ) * _FogWaveAmplitudeZ;
  }
  vHeight = height;
  gl_Position = uViewProjection * world;
  float distance = _StandardFogDensity * gl_Position.w;
  vDistanceFog = _STANDARD_FOG > 0.5 ? 1.0 - exp(-distance * distance) : 0.0;
}

@fragment
void main() {
  vec3 lit = texture(_MainTex, vUv).rgb * _Color.rgb * vLight * LightmapLight();
  float share = clamp((_FogMax - vHeight) / max(_FogMax - _FogMin, 1e-4), 0.0, 1.0);
  vec3 fogged = mix(lit, _FogColor.rgb, pow(share, max(_FogFalloff, 1e-4)));
  vec3 standard = _OVERRIDE_FOG_COLOR > 0.5 ? _FogColor.rgb : _StandardFogColor.rgb;
  fragColor = vec4(mix(fogged, standard, vDistanceFog), 1.0);
}
