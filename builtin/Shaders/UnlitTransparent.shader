// The texture times _Color and the vertex colour, blended by its alpha and clipped by panels.
@shader Unlit/Transparent
@queue 3000
@blend alpha
@cull off
@depth test
@default _Color 1 1 1 1

uniform sampler2D _MainTex;
uniform vec4 _Color;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
@include PanelClip.glsl
void main() {
  fragColor = texture(_MainTex, vUv) * _Color * vColor;
  fragColor.a *= PanelClip();
}
