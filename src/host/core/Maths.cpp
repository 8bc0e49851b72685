/*
 * Does the heavier arithmetic behind the vector, quaternion, box, matrix, half-float and colour
 * types. Quaternion construction and blending and the matrix inverse go through glm, with
 * conversion at the edges, while turning a vector, multiplying matrices and damping are written
 * out here. A zero axis or direction yields no turn, and a matrix without an inverse yields zeros.
 * No state is kept between calls: a spring's speed lives in the caller's variable.
 */
#include "host/core/Maths.h"

#include <bit>
#include <charconv>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <limits>

namespace motte::inline host {
namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// glm's constructor takes w first, while `Quaternion` stores it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// Brings an `atan2` result from -180..180 into 0..360, so -90 becomes 270.
float WrapDegrees(float radians) {
  const float degrees = radians / kRadiansPerDegree;
  // Rounding noise just below zero must not turn into 360.
  return degrees < -1e-3F ? degrees + 360 : std::max(degrees, 0.0F);
}

// Gives plain floats the same product as vectors, so that `Damp` needs no special case for them.
float DotOf(float a, float b) { return a * b; }
template <Linear T>
float DotOf(T a, T b) {
  return Dot(a, b);
}

/// One body for every kind of value: the spring's exact step, with the exponential in its Padé form.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Keeps the division below finite when the smoothing time is zero or negative.
  smoothTime = std::max(smoothTime, 1e-4F);
  const float omega = 2 / smoothTime, x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);

  T change = current - target;
  // Speed is limited by shortening the distance the spring sees: at 5 units a second and 0.5
  // seconds it sees at most 2.5 units.
  const float maxChange = std::max(maxSpeed, 0.0F) * smoothTime;
  const float distance = std::sqrt(DotOf(change, change));
  if (distance > maxChange) change = change * (maxChange / distance);
  const T reachable = current - change;

  // From 0 toward 10 with no speed, a smoothing time of 1 and a step of 0.1: omega is 2, decay
  // about 0.819, change -10 and push -2. The speed becomes 4 * 0.819, about 3.28, and the result
  // 10 - 12 * 0.819, about 0.17.
  const T push = (velocity + change * omega) * deltaTime;
  velocity = (velocity - push * omega) * decay;
  const T next = reachable + (change + push) * decay;
  // Positive when the step went beyond the target as seen from the start, as 10.5 does from 0
  // toward 10. The speed is dropped too, or the next call would carry on past it.
  if (DotOf(target - current, next - target) > 0) {
    velocity = T{};
    return target;
  }
  return next;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN and values outside the range of int must be caught before the cast, whose result would be
  // undefined. The limits are exact in a double, so 3e9 gives 2147483647.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }

Quaternion Quaternion::Euler(Vector3 degrees) {
  // The rightmost factor acts on a vector first, so the order of this product is the order of the
  // turns.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = Normalized(axis);
  // A zero axis would not give a unit quaternion.
  return unit == Vector3{} ? Quaternion{} : FromGlm(glm::angleAxis(degrees * kRadiansPerDegree, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3{}) return {};
  Vector3 x = Normalized(Cross(up, z));
  // `up` is zero or parallel to `forward`, so another one is chosen. For a forward straight up or
  // down it is -z or +z, which keeps x at (1, 0, 0) in both cases.
  if (x == Vector3{}) x = Normalized(Cross(std::abs(z.y) > 0.9F ? Vector3{0, 0, -z.y} : Vector3{0, 1, 0}, z));
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
  return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))));
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
  t = Clamp01(t);
  const Vector4 a{from.x, from.y, from.z, from.w};
  Vector4 b{to.x, to.y, to.z, to.w};
  // A quaternion and its negative are the same turn; flipping one side makes the blend take the
  // shorter way.
  if (Dot(a, b) < 0) b = -b;
  const Vector4 blend = Normalized(LerpUnclamped(a, b, t));
  return blend == Vector4{} ? Quaternion{} : Quaternion{blend.x, blend.y, blend.z, blend.w};
}

// Reads the angles off the turned axes. The pitch found lies within 90 degrees of level, so other
// turns come back in an equivalent form: (100, 0, 0) returns as about (80, 180, 180).
Vector3 Quaternion::eulerAngles() const {
  const Vector3 right = *this * Vector3{1, 0, 0};
  const Vector3 up = *this * Vector3{0, 1, 0};
  const Vector3 forward = *this * Vector3{0, 0, 1};
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, the turns about y and z are one and the same.
  if (level < 1e-4F) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
  // Both `right.y` and `up.y` carry the cosine of the pitch as a factor, which is positive here
  // and cancels out in `atan2`.
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::operator*(Quaternion q) const { return FromGlm(ToGlm(*this) * ToGlm(q)); }

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 axis{x, y, z};
  // Turns the vector without building a matrix, which holds only for a unit quaternion. For 90
  // degrees about y and v = (0, 0, 1), `twice` is (1.414, 0, 0), and the sum (0, 0, 1) + (1, 0, 0)
  // + (0, 0, -1) is (1, 0, 0).
  const Vector3 twice = Cross(axis, v) * 2;
  return v + twice * w + Cross(axis, twice);
}

// Both corners are read before `size` and `center` change, since they derive from them. A box of
// size 2 around 0 that takes in x = 3 gets low -1, size 4 and center 1. A default box already
// holds the origin.
void Bounds::Encapsulate(Vector3 point) {
  const glm::vec3 low = glm::min(ToGlm(min()), ToGlm(point));
  const glm::vec3 extent = glm::max(ToGlm(max()), ToGlm(point)) - low;
  size = {extent.x, extent.y, extent.z};
  center = Vector3{low.x, low.y, low.z} + size * 0.5F;
}

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Most poses are not turned: widgets, sprites and their holders.
  if (rotation == Quaternion{}) {
    return {{scale.x, 0, 0, 0, 0, scale.y, 0, 0, 0, 0, scale.z, 0, position.x, position.y, position.z, 1}};
  }
  // Each column is a scaled axis after the turn, which puts the scale before the rotation.
  const Vector3 x = rotation * Vector3{scale.x, 0, 0};
  const Vector3 y = rotation * Vector3{0, scale.y, 0};
  const Vector3 z = rotation * Vector3{0, 0, scale.z};
  return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::inverse() const {
  const glm::mat4 inverted = glm::inverse(glm::make_mat4(m));
  Matrix4 result;
  std::copy_n(glm::value_ptr(inverted), std::size(m), result.m);
  // A singular matrix leaves infinities or NaN after the division by its determinant. The inner
  // braces matter: `Matrix4{}` would be the identity.
  return std::ranges::all_of(result.m, [](float entry) { return std::isfinite(entry); }) ? result : Matrix4{{}};
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
  Matrix4 result;
  for (int column = 0; column < 16; column += 4) {
    // Each result column is this matrix applied to a column of `other`, so `other` acts first on a
    // vector.
    const float* by = other.m + column;
    for (int row = 0; row < 4; ++row) {
      result.m[column + row] = m[row] * by[0] + m[4 + row] * by[1] + m[8 + row] * by[2] + m[12 + row] * by[3];
    }
  }
  return result;
}

Vector4 Matrix4::operator*(Vector4 v) const {
  const auto row = [&](int index) { return Dot(Vector4{m[index], m[4 + index], m[8 + index], m[12 + index]}, v); };
  return {row(0), row(1), row(2), row(3)};
}

uint16_t ToHalf(float value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  const auto sign = static_cast<uint16_t>((bits >> 16) & 0x8000U);
  const uint32_t exponent = (bits >> 23) & 0xFFU;
  uint32_t mantissa = bits & 0x7FFFFFU;
  // NaN keeps a mantissa bit set, or it would turn into infinity.
  if (exponent == 0xFF) return static_cast<uint16_t>(sign | 0x7C00U | (mantissa ? 0x200U : 0));
  const int unbiased = static_cast<int>(exponent) - 127;
  // From 65536 up. Values from 65520 up to there reach infinity through the rounding carry below.
  if (unbiased > 15) return static_cast<uint16_t>(sign | 0x7C00U);
  if (unbiased >= -14) {
    // Normal: keep 10 bits of the mantissa, rounding the 13 dropped ones to nearest, ties to even. A carry out of the
    // mantissa moves into the exponent, which is just what rounding up to the next power of two needs.
    uint32_t half = (static_cast<uint32_t>(unbiased + 15) << 10) | (mantissa >> 13);
    const uint32_t dropped = mantissa & 0x1FFFU;
    if (dropped > 0x1000U || (dropped == 0x1000U && (half & 1U))) ++half;
    return static_cast<uint16_t>(sign | half);
  }
  // Below 2^-25 the nearest half is zero. Exponent -25 itself goes on, because anything above
  // exactly 2^-25 rounds up to 2^-24.
  if (unbiased < -25) return sign;
  // Subnormal: the implicit bit joins the mantissa, which shifts down to units of 2^-24.
  mantissa |= 0x800000U;
  // Runs from 14 at exponent -15 to 24 at -25. For 2^-24 it is 23, which leaves a mantissa of 1.
  const int shift = -unbiased - 14 + 13;
  uint32_t half = mantissa >> shift;
  const uint32_t dropped = mantissa & ((1U << shift) - 1);
  const uint32_t halfway = 1U << (shift - 1);
  if (dropped > halfway || (dropped == halfway && (half & 1U))) ++half;
  return static_cast<uint16_t>(sign | half);
}

float FromHalf(uint16_t half) {
  const uint32_t sign = static_cast<uint32_t>(half & 0x8000U) << 16;
  const uint32_t exponent = (half >> 10) & 0x1FU;
  const uint32_t mantissa = half & 0x3FFU;
  if (exponent == 0) {
    const float magnitude = std::ldexp(static_cast<float>(mantissa), -24);
    return sign ? -magnitude : magnitude;
  }
  if (exponent == 0x1F) return std::bit_cast<float>(sign | 0x7F800000U | (mantissa << 13));
  // 112 is the difference of the exponent biases, 127 - 15: 0x3C00 has exponent 15, becomes 127
  // and reads as 1.0.
  return std::bit_cast<float>(sign | ((exponent + 112) << 23) | (mantissa << 13));
}

std::optional<Color> ColorFromHex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Parsing stops at the first character that is no hexadecimal digit, so a prefix such as "#" or
  // "0x" is refused. Eight digits at most cannot overflow 32 bits.
  if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  // "ff8000" becomes 0xFF8000FF: red 1, green 128 / 255, blue 0, alpha 1.
  if (digits.size() == 6) bits = bits << 8U | 0xFFU;
  const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace motte::inline host
