// A sprite that fades out as _Alpha falls from 1 to 0.
@shader City/Fade
@queue 3000
@blend alpha
@cull off
@depth test
@merge off
@default _Alpha 1
@default _SpriteColor 1 1 1 1

uniform sampler2D _MainTex;
uniform float _Alpha;
uniform vec4 _SpriteColor;
varying vec2 vUv;

@vertex
void main() {
  vUv = aUv;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() {
  fragColor = texture(_MainTex, vUv) * _SpriteColor;
  fragColor.a *= clamp(_Alpha, 0.0, 1.0);
}
