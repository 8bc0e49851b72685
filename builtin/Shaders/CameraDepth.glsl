// For the fragment stage of what a camera draws after its opaque renderers, and of its image hooks, while its
// depthTextureMode has Depth. _CameraDepthTexture holds the depth of its view, from 0 on the near plane to 1 on the far
// one; _CameraDepthRange is (near clip, far clip, 1 when orthographic else 0, 0).
uniform sampler2D _CameraDepthTexture;
uniform vec4 _CameraDepthRange;

// Where the fragment is in the view: from (0, 0) at its bottom left to (1, 1) at its top right.
#define ViewPoint() ((gl_FragCoord.xy - uViewport.xy) / uViewport.zw)

// How far in front of the camera, in world units, the nearest opaque surface at that point of the view is.
float CameraDepthAt(vec2 viewPoint) {
  float depth = texture(_CameraDepthTexture, viewPoint).r;
  float near = _CameraDepthRange.x, far = _CameraDepthRange.y;
  if (_CameraDepthRange.z > 0.5) return mix(near, far, depth);
  return 2.0 * near * far / (far + near - (depth * 2.0 - 1.0) * (far - near));
}
