// Opaque: the texture as it is.
@shader Unlit/Texture

uniform sampler2D _MainTex;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
void main() { fragColor = texture(_MainTex, vUv); }
