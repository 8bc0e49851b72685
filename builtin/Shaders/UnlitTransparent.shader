// The texture times _Color and the vertex colour, blended by its alpha and clipped by panels, and lit by its light
// map where it has one. The colours are multiplied in the vertex stage, so that a pixel costs one texture read and one
// product.
@shader Unlit/Transparent
@queue 3000
@blend alpha
@cull off
@depth test
@default _Color 1 1 1 1
@include Lightmap.glsl

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
varying vec2 vUv;
varying vec4 vColor;

@vertex
void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor * _Color;
  LightmapPlace();
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
@include PanelClip.glsl
void main() {
  fragColor = texture(_MainTex, vUv) * vColor;
  fragColor.rgb *= LightmapLight();
  fragColor.a *= PanelClip();
}
