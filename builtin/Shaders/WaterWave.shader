// For copying a camera's image: a ripple ring _curWaveDis from the screen point _startPos (fractions of the width and
// height), _waveWidth wide, both as fractions of the screen's height. Inside the ring the image is bent along the
// ring's radius by a wave of _distanceFactor radians a screen, whose phase moves by _timeFactor radians for each
// screen the ring has run, _totalFactor strong; the crests catch a little light, so that the ring shows on flat water.
@shader Effects/WaterWave
@depth off
@cull off
@default _distanceFactor 60
@default _timeFactor -30
@default _totalFactor 1
@default _waveWidth 0.3

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _distanceFactor;
uniform float _timeFactor;
uniform float _totalFactor;
uniform float _waveWidth;
uniform float _curWaveDis;
uniform vec4 _startPos;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
void main() {
  float aspect = _MainTex_TexelSize.z / max(_MainTex_TexelSize.w, 1.0);
  vec2 toPixel = (vUv - _startPos.xy) * vec2(aspect, 1.0);
  float distance = length(toPixel);
  float inRing = clamp(_waveWidth - abs(_curWaveDis - distance), 0.0, 1.0) / max(_waveWidth, 1e-4);
  float wave = sin(distance * _distanceFactor + _curWaveDis * _timeFactor) * _totalFactor * inRing;
  vec2 along = distance > 1e-5 ? toPixel / distance : vec2(0.0);
  vec2 bent = vUv + along * vec2(1.0 / aspect, 1.0) * wave * 0.01;
  fragColor = texture(_MainTex, bent) + vec4(vec3(max(wave, 0.0) * 0.15), 0.0);
}
