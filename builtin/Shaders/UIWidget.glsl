// What a shader for widgets needs. Its vertex stage calls WidgetPosition and WidgetClipPoint, and its fragment stage
// multiplies the alpha by WidgetClipAlpha. UI_GREY is defined when a vertex colour of the draw call has a negative red.
// UIWidget.shader shows how.

uniform mat4 _ClipX;
uniform mat4 _ClipY;
uniform vec4 _ClipSharpnessX;
uniform vec4 _ClipSharpnessY;

#ifdef UI_CLIP
// The point's place in each of up to four regions, whose sides lie at -1 and 1.
varying vec4 vClipX;
varying vec4 vClipY;

#define WidgetClipPoint(position) vClipX = _ClipX * vec4(position, 1.0), vClipY = _ClipY * vec4(position, 1.0)

float WidgetClipAlpha() {
  vec4 inside = min((1.0 - abs(vClipX)) * _ClipSharpnessX, (1.0 - abs(vClipY)) * _ClipSharpnessY);
  return clamp(min(min(inside.x, inside.y), min(inside.z, inside.w)), 0.0, 1.0);
}
#else
#define WidgetClipPoint(position)
#define WidgetClipAlpha() 1.0
#endif

// The panel's origin is moved onto a corner of a pixel, so that text stays crisp wherever the panel is.
vec4 WidgetPosition(vec3 position) {
  vec4 point = uModelViewProjection * vec4(position, 1.0);
  vec4 origin = uModelViewProjection[3];
  if (origin.w > 0.0) {
    vec2 pixel = (origin.xy / origin.w * 0.5 + 0.5) * uViewport.zw;
    point.xy += (floor(pixel + 0.51) - pixel) * 2.0 / uViewport.zw * point.w;
  }
  return point;
}
