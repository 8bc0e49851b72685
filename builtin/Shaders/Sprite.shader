// What a sprite renderer starts with. The renderer supplies _MainTex and _SpriteColor. Both colours are folded into
// the vertex stage, so that a pixel costs one texture read and one product.
@shader Sprite
@queue 3000
@blend alpha
@cull off
@depth test
@default _Color 1 1 1 1
@default _SpriteColor 1 1 1 1

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _SpriteColor;
varying vec2 vUv;
varying vec4 vColor;

@vertex
void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = _Color * _SpriteColor;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
@include PanelClip.glsl
void main() {
  fragColor = texture(_MainTex, vUv) * vColor;
  fragColor.a *= PanelClip();
}
