// For copying an image: pass 0 shrinks it, pass 1 blurs upward and pass 2 across, with reads _DownSampleValue
// texels apart.
@shader Custom/RapidBlurEffect

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _DownSampleValue;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
@include GaussianBlur.glsl

@pass
@fragment
void main() {
  vec2 rising = _MainTex_TexelSize.xy / 2.0, falling = vec2(rising.x, -rising.y);
  fragColor = (texture(_MainTex, vUv + rising) + texture(_MainTex, vUv - rising) + texture(_MainTex, vUv + falling) +
               texture(_MainTex, vUv - falling)) / 4.0;
}

@pass
@fragment
void main() { fragColor = GaussianBlur(_MainTex, vUv, vec2(0.0, _MainTex_TexelSize.y * _DownSampleValue)); }

@pass
@fragment
void main() { fragColor = GaussianBlur(_MainTex, vUv, vec2(_MainTex_TexelSize.x * _DownSampleValue, 0.0)); }
