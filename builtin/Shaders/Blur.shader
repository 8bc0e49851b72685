// For copying an image: pass 0 blurs across and pass 1 upward, with reads _BlurSize texels apart.
@shader Blur
@default _BlurSize 1

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
@include GaussianBlur.glsl

@pass
@fragment
void main() { fragColor = GaussianBlur(_MainTex, vUv, vec2(_MainTex_TexelSize.x * _BlurSize, 0.0)); }

@pass
@fragment
void main() { fragColor = GaussianBlur(_MainTex, vUv, vec2(0.0, _MainTex_TexelSize.y * _BlurSize)); }
