// For drawing a camera's image into the image that trails it: the new image is laid over the old one with the weight
// _BlurAmount, so what moves leaves a fading trail behind it.
@shader Hidden/MotionBlur
@blend alpha
@depth off
@cull off

uniform sampler2D _MainTex;
uniform float _BlurAmount;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
void main() { fragColor = vec4(texture(_MainTex, vUv).rgb, _BlurAmount); }
