// For copying a camera's image. Pass 0 keeps what is brighter than _Threshold, with a soft knee; passes 1 and 2 blur it
// across and upward, _MainTex_TexelSize apart; pass 3 lays the blurred _BloomTex over the image, grades its colours
// and darkens its edges.
@shader Hidden/PostProcessing
@depth off
@cull off

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
@include GaussianBlur.glsl

@pass
@fragment
uniform float _Threshold;

void main() {
  vec3 color = texture(_MainTex, vUv).rgb;
  float brightness = max(color.r, max(color.g, color.b));
  float kept = max(brightness - _Threshold, 0.0) / max(brightness, 1e-4);
  fragColor = vec4(color * kept, 1.0);
}

@pass
@fragment
void main() { fragColor = GaussianBlur(_MainTex, vUv, vec2(_MainTex_TexelSize.x, 0.0)); }

@pass
@fragment
void main() { fragColor = GaussianBlur(_MainTex, vUv, vec2(0.0, _MainTex_TexelSize.y)); }

@pass
@fragment
uniform sampler2D _BloomTex;
// Bloom: its strength (0 for none) and its tint.
uniform float _BloomIntensity;
uniform vec4 _BloomTint;
// Grading: x the exposure's factor, y contrast, z saturation; w is 1 when grading is on.
uniform vec4 _ColorParams;
uniform vec4 _ColorFilter;
// Vignette: x strength (0 for none), y smoothness, zw its centre.
uniform vec4 _VignetteParams;
uniform vec4 _VignetteColor;

void main() {
  vec4 image = texture(_MainTex, vUv);
  vec3 color = image.rgb + texture(_BloomTex, vUv).rgb * _BloomTint.rgb * _BloomIntensity;
  if (_ColorParams.w > 0.5) {
    color *= _ColorParams.x;
    color = (color - 0.5) * _ColorParams.y + 0.5;
    float luma = dot(color, vec3(0.2126, 0.7152, 0.0722));
    color = mix(vec3(luma), color, _ColorParams.z) * _ColorFilter.rgb;
  }
  float edge = clamp(distance(vUv, _VignetteParams.zw) * 1.4142136, 0.0, 1.0);
  float darkening = _VignetteParams.x * pow(edge, 2.0 / max(_VignetteParams.y, 0.01));
  color = mix(color, _VignetteColor.rgb, clamp(darkening, 0.0, 1.0));
  fragColor = vec4(clamp(color, 0.0, 1.0), image.a);
}
