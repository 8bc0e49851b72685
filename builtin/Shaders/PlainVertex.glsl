// A whole vertex stage. The shader declares `varying vec2 vUv` and `varying vec4 vColor`.
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
