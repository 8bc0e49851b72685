// What a sprite renderer starts with. The renderer supplies _MainTex and _SpriteColor.
@shader Sprite
@queue 3000
@blend alpha
@cull off
@depth test
@default _Color 1 1 1 1
@default _SpriteColor 1 1 1 1

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _SpriteColor;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
@include PanelClip.glsl
void main() {
  fragColor = texture(_MainTex, vUv) * _Color * _SpriteColor;
  fragColor.a *= PanelClip();
}
