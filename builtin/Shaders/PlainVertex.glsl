// A whole vertex stage. The shader declares `varying vec2 vUv` and `varying vec4 vColor`; this declares _MainTex_ST,
// the scale (xy) and offset (zw) of _MainTex.
uniform vec4 _MainTex_ST;

void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
