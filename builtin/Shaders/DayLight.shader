// The texture times _Color and the vertex colour, darkened by the day-light's _TintColor and blended by its alpha.
// Only the tint's red, green and blue count, so that night darkens what is drawn without making it see-through.
@shader City/DayLight
@queue 3000
@blend alpha
@cull off
@depth test
@default _Color 1 1 1 1
@default _TintColor 1 1 1 1

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _TintColor;
varying vec2 vUv;
varying vec4 vColor;

@vertex
void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor * _Color * vec4(_TintColor.rgb, 1.0);
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
@include PanelClip.glsl
void main() {
  fragColor = texture(_MainTex, vUv) * vColor;
  fragColor.a *= PanelClip();
}
