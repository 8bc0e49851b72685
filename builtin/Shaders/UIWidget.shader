@shader UI/Widget
@queue 3000
@blend alpha
@cull off
@depth off
@include UIWidget.glsl
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
varying vec2 vUv;
varying vec4 vColor;

@vertex
void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor;
  WidgetClipPoint(aPosition);
  gl_Position = WidgetPosition(aPosition);
}

@fragment
void main() {
  vec4 texel = texture(_MainTex, vUv);
#ifdef UI_GREY
  // A negative red asks for greys of that brightness.
  vec3 grey = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)) * -vColor.r);
  fragColor = vec4(vColor.r < 0.0 ? grey : texel.rgb * vColor.rgb, texel.a * vColor.a);
#else
  fragColor = texel * vColor;
#endif
  fragColor.a *= WidgetClipAlpha();
}
