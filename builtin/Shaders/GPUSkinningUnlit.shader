// Models that play bone animations baked into a texture, drawn as the instances of one call wherever they differ only
// in the frame they show, their tint, grey, dissolve and whether they take light. _GreyFactor goes from the colours as
// they are (0) to their grey (1); _DissolveFactor from whole (0) to gone (1); _IsReceiveLight 1 lights them with the
// fixed light of Mobile/Diffuse.
@shader GPUSkinning/Unlit
@default _Color 1 1 1 1
@merge off
@instanced _Color _GreyFactor _DissolveFactor _IsReceiveLight
@instanced _GPUSkinning_FrameIndex_PixelSegmentation _GPUSkinning_RootMotion
@instanced _GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade _GPUSkinning_RootMotion_CrossFade
@include GPUSkinning.glsl
@include Ambient.glsl

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _GreyFactor;
uniform float _DissolveFactor;
uniform float _IsReceiveLight;
varying vec2 vUv;
varying vec3 vLight;

@vertex
const vec3 kToLight = normalize(vec3(-0.3, 0.8, -0.5));

void main() {
  mat4 skin = GPUSkinningMatrix(aBoneIndices, aBoneWeights);
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vec3 normal = normalize(mat3(uModel) * (mat3(skin) * aNormal));
  vLight = _IsReceiveLight > 0.5 ? mix(AmbientLight(normal), vec3(1.0), max(dot(normal, kToLight), 0.0)) : vec3(1.0);
  gl_Position = uModelViewProjection * (skin * vec4(aPosition, 1.0));
}

@fragment
// A fixed pattern over the texture, so that a model dissolves in the same speckles every time.
float DissolveNoise(vec2 uv) { return fract(sin(dot(floor(uv * 64.0), vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  if (_DissolveFactor > 0.0 && DissolveNoise(vUv) < _DissolveFactor) discard;
  vec4 color = texture(_MainTex, vUv) * _Color;
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(color.rgb, vec3(grey), _GreyFactor) * vLight, 1.0);
}
