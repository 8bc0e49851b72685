// Baked light, for renderers that have a light map: LIGHTMAP is then defined, and _Lightmap is read at the second
// texture coordinates times _LightmapST.xy plus _LightmapST.zw. Include it before @vertex; the vertex stage calls
// LightmapPlace(), and the fragment stage multiplies its colour by LightmapLight(), which is 1 and costs nothing for a
// renderer without a map.
//
// A lit shader may read more of the map's entry: LightmapLightFacing(world normal) shades the light by the entry's
// direction map while the scene's maps are directional, and LightmapShadowMask() tells how much of the mixed light
// reaches the surface: 0 for an entry without a shadow mask, whose map holds all the light.
#ifdef LIGHTMAP
uniform sampler2D _Lightmap;
uniform vec4 _LightmapST;
uniform sampler2D _LightmapDir;
uniform float _LightmapDirectional;
uniform sampler2D _ShadowMask;
varying vec2 vLightmapUv;
#define LightmapPlace() (vLightmapUv = aUv2 * _LightmapST.xy + _LightmapST.zw)
#define LightmapLight() texture(_Lightmap, vLightmapUv).rgb
#define LightmapShadowMask() texture(_ShadowMask, vLightmapUv).r

vec3 LightmapLightFacing(vec3 worldNormal) {
  vec3 light = LightmapLight();
  if (_LightmapDirectional < 0.5) return light;
  vec4 direction = texture(_LightmapDir, vLightmapUv);
  float facing = dot(normalize(worldNormal), direction.xyz * 2.0 - 1.0) * 0.5 + 0.5;
  return light * facing / max(direction.w, 1e-4);
}
#else
#define LightmapPlace()
#define LightmapLight() vec3(1.0)
#endif
