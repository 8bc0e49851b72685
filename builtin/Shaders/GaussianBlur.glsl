// For the fragment stage: a nine-texel Gaussian blur along `stride`, in five filtered reads.
vec4 GaussianBlur(sampler2D image, vec2 uv, vec2 stride) {
  vec2 inner = stride * 1.3846154, outer = stride * 3.2307692;
  return texture(image, uv) * 0.2270270 + (texture(image, uv + inner) + texture(image, uv - inner)) * 0.3162162 +
         (texture(image, uv + outer) + texture(image, uv - outer)) * 0.0702703;
}
