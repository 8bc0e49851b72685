#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace motte::inline host {

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
/// The nearest integer, halves to the even one. Values out of range saturate and NaN gives 0.
int RoundToInt(double value);
/// Rounds toward zero, with the limits of `RoundToInt`.
int TruncateToInt(double value);
/// Rounds toward minus infinity, with the same limits.
int FloorToInt(double value);

struct Vector2 {
  float x = 0, y = 0;

  bool operator==(const Vector2&) const = default;
  constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  bool operator==(const Vector3&) const = default;
  constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr Vector2 xy() const { return {x, y}; }
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  bool operator==(const Vector4&) const = default;
  constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator*(Vector4 v) const { return {x * v.x, y * v.y, z * v.z, w * v.w}; }
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// The colour of six or eight hexadecimal digits, "rrggbb" (opaque) or "rrggbbaa"; none for anything else.
std::optional<Color> ColorFromHex(std::string_view digits);

template <class T>
concept Linear =
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Color>;

// clang-format off
template <Linear T> constexpr T operator-(T v) { return v * -1.0F; }
template <Linear T> constexpr T operator-(T a, T b) { return a + -b; }
template <Linear T> constexpr T operator*(float s, T v) { return v * s; }
template <Linear T> constexpr T operator/(T v, float s) { return v * (1 / s); }
template <Linear T> constexpr T& operator+=(T& a, T b) { return a = a + b; }
template <Linear T> constexpr T& operator-=(T& a, T b) { return a = a - b; }
template <Linear T> constexpr T& operator*=(T& v, float s) { return v = v * s; }

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
template <Linear T> float Length(T v) { return std::sqrt(Dot(v, v)); }
template <Linear T> float Distance(T a, T b) { return Length(a - b); }
/// The zero vector for a vector too short to have a direction.
template <Linear T> T Normalized(T v) {
  const float length = Length(v);
  return length > 1e-5F ? v / length : T{};
}
/// `t` may leave 0..1.
template <class T> constexpr T LerpUnclamped(T from, T to, float t) { return from * (1 - t) + to * t; }
template <class T> constexpr T Lerp(T from, T to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// clang-format on

/// Moves `current` toward `target` like a critically damped spring that gets there in about `smoothTime` seconds,
/// never faster than `maxSpeed` units a second, and never past the target. `velocity` carries the speed from one call
/// to the next: start it at zero. A `deltaTime` of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  /// Turns about z, then x, then y.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// Turns +z onto `forward`. No turn for a zero `forward`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
  static Quaternion Slerp(Quaternion from, Quaternion to, float t);
  /// Cheaper than `Slerp` and close to it for near turns: the normalised blend of the two, through the shorter way
  /// round. `t` is clamped to 0..1.
  static Quaternion Lerp(Quaternion from, Quaternion to, float t);

  /// Each angle in 0..360.
  Vector3 eulerAngles() const;
  constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }

  bool operator==(const Quaternion&) const = default;
  Quaternion operator*(Quaternion q) const;
  Vector3 operator*(Vector3 v) const;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
};

/// An axis-aligned box.
struct Bounds {
  Vector3 center, size;

  constexpr Vector3 min() const { return center - size * 0.5F; }
  constexpr Vector3 max() const { return center + size * 0.5F; }
  /// Grows to hold the point.
  void Encapsulate(Vector3 point);
};

struct Ray {
  Vector3 origin, direction{0, 0, 1};

  constexpr Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// Column-major, for column vectors: `m[column * 4 + row]`.
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  /// Scales, then turns, then moves.
  static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

  /// All zeros when there is none.
  Matrix4 inverse() const;
  /// Without the perspective division.
  constexpr Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Vector3{m[12], m[13], m[14]}; }
  constexpr Vector3 TransformVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }

  /// Whether it turns space inside out, as a negative scale on one axis does, so that faces wind the other way.
  constexpr bool mirrors() const { return Dot(Cross({m[0], m[1], m[2]}, {m[4], m[5], m[6]}), {m[8], m[9], m[10]}) < 0; }

  bool operator==(const Matrix4&) const = default;
  Matrix4 operator*(const Matrix4& other) const;
  Vector4 operator*(Vector4 v) const;
};

/// A 32-bit float as the nearest 16-bit one, ties to even; past the largest finite half an infinity.
uint16_t ToHalf(float value);
/// A 16-bit float as a 32-bit one.
float FromHalf(uint16_t half);

}  // namespace motte::inline host
