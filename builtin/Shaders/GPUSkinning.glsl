// Skinning on the device, from a bone-matrix texture of half floats that is read texel by texel. Include it before
// @vertex; the vertex stage takes the matrix that moves its vertex from GPUSkinningMatrix(aBoneIndices, aBoneWeights).
//
// Frame f of a clip begins at pixel pixelSegmentation + f × pixels a frame, and each bone there has three pixels, the
// top three rows of its skinning matrix: pixel k holds the entries (k, 0), (k, 1), (k, 2) and the translation (k, 3).
// Pixel i stands at (i mod width, i div width). A vertex follows up to four bones by weight.
//
// One of six keywords tells what is played: ROOTON_* puts the playing frame through the inverse of its root bone's
// matrix, _BLENDON_* mixes in the previous clip's frame while a cross-fade lasts, and _CROSSFADEROOTON puts that frame
// through its own root's inverse. Without any, the frame plays as baked.
uniform highp sampler2D _GPUSkinning_TextureMatrix;
// Width and height in pixels, pixels a frame (three a bone), 0.
uniform vec4 _GPUSkinning_TextureSize_NumPixelsPerFrame;
// The frame shown, the first pixel of its clip.
uniform vec4 _GPUSkinning_FrameIndex_PixelSegmentation;
uniform mat4 _GPUSkinning_RootMotion;
// The previous clip's frame, the first pixel of that clip, how far the fade has come (0 shows only that frame).
uniform vec4 _GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade;
uniform mat4 _GPUSkinning_RootMotion_CrossFade;

#if defined(ROOTON_BLENDOFF) || defined(ROOTON_BLENDON_CROSSFADEROOTON) || defined(ROOTON_BLENDON_CROSSFADEROOTOFF)
#define GPUSKINNING_ROOT_MOTION 1
#endif
#if defined(ROOTON_BLENDON_CROSSFADEROOTON) || defined(ROOTON_BLENDON_CROSSFADEROOTOFF) || \
    defined(ROOTOFF_BLENDON_CROSSFADEROOTON) || defined(ROOTOFF_BLENDON_CROSSFADEROOTOFF)
#define GPUSKINNING_CROSS_FADE 1
#endif
#if defined(ROOTON_BLENDON_CROSSFADEROOTON) || defined(ROOTOFF_BLENDON_CROSSFADEROOTON)
#define GPUSKINNING_CROSS_FADE_ROOT_MOTION 1
#endif

vec4 GPUSkinningPixel(int pixel) {
  int width = int(_GPUSkinning_TextureSize_NumPixelsPerFrame.x);
  return texelFetch(_GPUSkinning_TextureMatrix, ivec2(pixel % width, pixel / width), 0);
}

mat4 GPUSkinningBone(int frameStart, int bone) {
  int pixel = frameStart + bone * 3;
  vec4 row0 = GPUSkinningPixel(pixel), row1 = GPUSkinningPixel(pixel + 1), row2 = GPUSkinningPixel(pixel + 2);
  return mat4(row0.x, row1.x, row2.x, 0.0, row0.y, row1.y, row2.y, 0.0, row0.z, row1.z, row2.z, 0.0, row0.w, row1.w,
              row2.w, 1.0);
}

// The bones' matrices of one frame, (frame index, first pixel of its clip), mixed by the weights.
mat4 GPUSkinningFrame(vec4 frame, ivec4 bones, vec4 weights) {
  int start = int(frame.y) + int(frame.x) * int(_GPUSkinning_TextureSize_NumPixelsPerFrame.z);
  return GPUSkinningBone(start, bones.x) * weights.x + GPUSkinningBone(start, bones.y) * weights.y +
         GPUSkinningBone(start, bones.z) * weights.z + GPUSkinningBone(start, bones.w) * weights.w;
}

// From the mesh's space to the model's, in the frame that is shown.
mat4 GPUSkinningMatrix(ivec4 bones, vec4 weights) {
  mat4 shown = GPUSkinningFrame(_GPUSkinning_FrameIndex_PixelSegmentation, bones, weights);
#ifdef GPUSKINNING_ROOT_MOTION
  shown = _GPUSkinning_RootMotion * shown;
#endif
#ifdef GPUSKINNING_CROSS_FADE
  mat4 fading = GPUSkinningFrame(_GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade, bones, weights);
#ifdef GPUSKINNING_CROSS_FADE_ROOT_MOTION
  fading = _GPUSkinning_RootMotion_CrossFade * fading;
#endif
  float blend = _GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade.z;
  shown = fading * (1.0 - blend) + shown * blend;
#endif
  return shown;
}
