// Baked light, for renderers that have a light map: LIGHTMAP is then defined, and _Lightmap is read at the second
// texture coordinates times _LightmapST.xy plus _LightmapST.zw. Include it before @vertex; the vertex stage calls
// LightmapPlace(), and the fragment stage multiplies its colour by LightmapLight(), which is 1 and costs nothing for a
// renderer without a map.
#ifdef LIGHTMAP
uniform sampler2D _Lightmap;
uniform vec4 _LightmapST;
varying vec2 vLightmapUv;
#define LightmapPlace() (vLightmapUv = aUv2 * _LightmapST.xy + _LightmapST.zw)
#define LightmapLight() texture(_Lightmap, vLightmapUv).rgb
#else
#define LightmapPlace()
#define LightmapLight() vec3(1.0)
#endif
