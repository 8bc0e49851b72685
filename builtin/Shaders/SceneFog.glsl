// The scene's fog. Include it before @vertex; the vertex stage calls FogPlace(world position), and the fragment stage
// passes its colour through Fogged(), which leaves it as it is while the scene has no fog.
uniform vec4 _SceneFogColor;
// x: 0 without fog, 1 linear, 2 exponential, 3 exponential squared; y: density; z, w: start and end distances.
uniform vec4 _SceneFogParams;
uniform vec4 _CameraPosition;
varying vec3 vFogPoint;

#define FogPlace(world) (vFogPoint = (world).xyz)

vec3 Fogged(vec3 colour) {
  float mode = _SceneFogParams.x;
  if (mode < 0.5) return colour;
  float away = distance(vFogPoint, _CameraPosition.xyz);
  float kept;
  if (mode < 1.5) {
    kept = (_SceneFogParams.w - away) / max(_SceneFogParams.w - _SceneFogParams.z, 1e-4);
  } else {
    float thickness = _SceneFogParams.y * away;
    kept = exp(mode < 2.5 ? -thickness : -thickness * thickness);
  }
  return mix(_SceneFogColor.rgb, colour, clamp(kept, 0.0, 1.0));
}
