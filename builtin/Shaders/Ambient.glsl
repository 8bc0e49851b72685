// The light from all around: AmbientLight(normal) blends the colours from above, from the side and from below by the
// height of the world normal. Flat ambient light gives the three the same colour.
uniform vec4 _AmbientSky;
uniform vec4 _AmbientEquator;
uniform vec4 _AmbientGround;

vec3 AmbientLight(vec3 worldNormal) {
  float up = clamp(worldNormal.y, -1.0, 1.0);
  return up >= 0.0 ? mix(_AmbientEquator.rgb, _AmbientSky.rgb, up) : mix(_AmbientEquator.rgb, _AmbientGround.rgb, -up);
}
