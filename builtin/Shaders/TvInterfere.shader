// For copying a camera's image: TV interference as strong as _Gain, from 0 (the image unchanged) to 1. Rows of the
// image slide sideways, the picture snows, and dark scan lines run across it; the pattern changes with the real time.
@shader Effects/TvInterfere
@depth off
@cull off

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Gain;
uniform vec4 _RealTime;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
float Hash(vec2 point) { return fract(sin(dot(point, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  float frame = floor(_RealTime.y * 24.0);
  float band = floor(vUv.y * 48.0);
  float slide = (Hash(vec2(band, frame)) - 0.5) * 0.06 * _Gain;
  vec4 image = texture(_MainTex, vec2(fract(vUv.x + slide), vUv.y));
  float snow = Hash(floor(vUv * _MainTex_TexelSize.zw) + frame);
  float scanLine = 1.0 - 0.35 * _Gain * step(0.5, fract(vUv.y * _MainTex_TexelSize.w * 0.5));
  fragColor = vec4(mix(image.rgb, vec3(snow), 0.35 * _Gain) * scanLine, image.a);
}
