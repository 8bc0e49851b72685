// For the fragment stage: clips an effect by the two innermost clipping panels around it.
// A range is the centre and half the size in viewport coordinates; all zeros means no clipping.
// The arguments are the sharpness of the edges in x and y, then the sine and cosine of the panel's turn.
// The clipping is compiled in only where PANEL_CLIP is defined, which drawing does for the values of a renderer that a
// panel clips; elsewhere PanelClip() is 1 and costs nothing.
#ifdef PANEL_CLIP
uniform vec4 _ClipRange0;
uniform vec4 _ClipArgs0;
uniform vec4 _ClipRange1;
uniform vec4 _ClipArgs1;

float InsideClip(vec2 point, vec4 range, vec4 arguments) {
  if (range == vec4(0.0)) return 1.0;
  vec2 offset = point - range.xy;
  offset = vec2(offset.x * arguments.w - offset.y * arguments.z, offset.x * arguments.z + offset.y * arguments.w);
  vec2 inside = (1.0 - abs(offset) / max(abs(range.zw), 1e-6)) * arguments.xy;
  return clamp(min(inside.x, inside.y), 0.0, 1.0);
}

// From 0 outside the panels to 1 well inside them.
float PanelClip() {
  vec2 point = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw;
  return min(InsideClip(point, _ClipRange0, _ClipArgs0), InsideClip(point, _ClipRange1, _ClipArgs1));
}
#else
#define PanelClip() 1.0
#endif
