// For laying one element of a lens flare over a camera's image: a round glow of _MainTex tinted by _Color, added to
// what is there, over the rectangle _Rect of the image (centre xy and half size zw, from -1 to 1 across the image).
@shader Hidden/LensFlare
@blend add
@depth off
@cull off

uniform sampler2D _MainTex;
uniform vec4 _Rect;
uniform vec4 _Color;
varying vec2 vUv;
varying vec4 vColor;

@vertex
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.xy * _Rect.zw + _Rect.xy, 0.0, 1.0);
}

@fragment
void main() {
  float glow = clamp(1.0 - length(vUv * 2.0 - 1.0), 0.0, 1.0);
  vec4 element = texture(_MainTex, vUv) * _Color;
  fragColor = vec4(element.rgb * element.a * glow * glow, 1.0);
}
