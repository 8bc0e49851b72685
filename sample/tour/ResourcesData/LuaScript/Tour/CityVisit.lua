-- A visit to the city and its resource map with the player's fingers, for the tour and for the test that plays the
-- city's scenes alone. Each step tells what it saw through `say`; each takes the city as it is open, and the resource
-- map's step the resource map.
local CityScene = require "LuaScript/Scenes/CityScene.lua"
local ResourceMapScene = require "LuaScript/Scenes/ResourceMapScene.lua"
local Robot = require "LuaScript/Tour/Robot.lua"

local input, frames = Host.Input, Robot.frames

local CityVisit = {}

-- The screen point of a point of the world, through the city's camera.
local function screenOf(world)
  local at = CityScene.camera:WorldToScreenPoint(world)
  return Host.Vector2(at.x, at.y)
end

local function view()
  local camera = CityScene.camera
  local at = camera.transform.localPosition
  return at, camera.orthographicSize
end

local function where()
  local at, size = view()
  return ("(%.2f, %.2f) at size %.1f"):format(at.x, at.y, size)
end
CityVisit.where = where

-- The camera's bounds at its size now.
local function bounds()
  local mover = CityScene.mover
  local _, size = view()
  local k = mover.maxField - size
  return mover.minX - k / 2.5, mover.maxX + k / 1.5, mover.minY - k, mover.maxY + k
end

local function isInside()
  local at = view()
  local left, right, bottom, top = bounds()
  local slack = 1e-3
  return at.x >= left - slack and at.x <= right + slack and at.y >= bottom - slack and at.y <= top + slack
end

-- One finger drags from `from` by `step` pixels a frame for `count` frames, and lifts as it makes its last step, as a
-- flick does.
local function drag(from, step, count)
  input.TouchDown(from)
  frames(2)
  local at = from
  for index = 1, count do
    at = at + step
    input.TouchMove(at)
    if index == count then input.TouchUp(at) end
    frames(1)
  end
end

-- Frames until the camera has come to rest, and how many of them it glided.
local function awaitRest()
  local glided, last = 0, view()
  while not CityScene.mover.isMoveEnd or (view() - last).magnitude > 1e-4 do
    last = view()
    frames(1)
    glided = glided + 1
    assert(glided < 300, "The camera does not come to rest")
  end
  return glided
end

-- The city's camera keeps a depth texture on a device that the scripts rate able to take one.
function CityVisit.depth(say)
  local mode = CityScene.camera.depthTextureMode
  assert(mode == Host.DepthTextureMode.Depth, "The city's camera has no depth texture")
  say("the city's camera keeps a depth texture on this device")
end

-- A short flick moves the camera the other way, and it glides on after the finger lifts; long ones stop at the
-- bounds of the view.
function CityVisit.drag(say)
  local from = where()
  drag(Host.Vector2(320, 560), Host.Vector2(-30, 0), 6)
  local released = view()
  local glided = awaitRest()
  local rested = view()
  assert(rested.x > released.x + 0.1, "The camera does not glide on")
  say("a flick moved the camera from %s to x %.2f as the finger lifted, and it glided on for %d frames to x %.2f", from,
      released.x, glided, rested.x)

  for _ = 1, 5 do
    drag(Host.Vector2(600, 400), Host.Vector2(-40, -3), 14)
    awaitRest()
  end
  local left, right, bottom, top = bounds()
  local at = view()
  assert(isInside() and math.abs(at.x - right) < 1e-3,
         ("The camera is at %s, not on its right bound %.2f"):format(where(), right))
  say("five long flicks stopped at %s, on the bounds' edge from %.2f to %.2f across and %.2f to %.2f up", where(), left,
      right, bottom, top)
end

-- A tap with that finger on the keep, wherever the view has put it.
local function tapTheKeep(finger)
  local point = screenOf(Host.SceneObject.Find("Town/Keep").transform.position + Host.Vector3(0, 2, 0))
  input.TouchDown(point, finger)
  frames(2)
  input.TouchUp(point, finger)
  frames(2)
end

-- Two fingers pinch: each frame that they move changes the size by a tenth, between 6 and 9. A tap with a third
-- finger while they are down does not reach the keep; a tap after they have lifted does, and opens its close-up.
function CityVisit.pinchAndTap(say)
  -- Below the keep, on open ground, so that neither finger presses a building.
  local a, b = Host.Vector2(100, 150), Host.Vector2(540, 600)
  input.TouchDown(a, 0)
  input.TouchDown(b, 1)
  frames(2)
  local sizes, _, size = {}, view()
  table.insert(sizes, size)
  -- Closing, then opening: out to the cap, and back in past the other cap.
  local function pinch(count, closing)
    for _ = 1, count do
      local towards = closing and 4 or -4
      a, b = a + Host.Vector2(towards, towards * 2), b - Host.Vector2(towards, towards * 2)
      input.TouchMove(a, 0)
      input.TouchMove(b, 1)
      frames(1)
      local _, now = view()
      if math.abs(now - sizes[#sizes]) > 1e-4 then table.insert(sizes, now) end
      assert(SceneMove.isTouchTwo, "Two fingers are not seen")
    end
  end
  pinch(24, true)
  local tapped = #CityScene.taps
  tapTheKeep(2)
  assert(#CityScene.taps == tapped, "A tap during the pinch reached the keep")
  pinch(36, false)
  input.TouchUp(a, 0)
  input.TouchUp(b, 1)
  frames(4)
  for index, each in ipairs(sizes) do sizes[index] = ("%.1f"):format(each) end
  say("a pinch changed the size step by step: %s", table.concat(sizes, " "))
  say("a tap on the keep during the pinch did not reach it, and the camera is at %s", where())

  tapTheKeep(0)
  assert(CityScene.taps[#CityScene.taps] == "keep", "A tap after the pinch did not reach the keep")
  say("a tap after the pinch reached the keep's script, which opened the close-up")
end

-- The rig has come to its place at once, and the camera looks at the lord's head. The city under the close-up takes
-- no taps meanwhile.
function CityVisit.closeUp(say)
  local head = Host.SceneObject.Find("Lord/Figure/Hips/Spine/Spine1/Chest/Neck/Head").transform
  local camera = CityScene.closeUpCamera
  local toHead = (head.position - camera.transform.position).normalized
  local off = math.deg(math.acos(math.min(1, Host.Vector3.Dot(camera.transform.forward, toHead))))
  assert(camera.enabled and off < 1, "The close-up does not look at the lord")
  local taps = #CityScene.taps
  tapTheKeep(0)
  assert(#CityScene.taps == taps, "A tap under the close-up reached the keep")
  say("the close-up looks at the lord's head from %.1f units, %.2f degrees off, and a tap on the keep under it did "
      .. "not reach the keep", (head.position - camera.transform.position).magnitude, off)
end

function CityVisit.leaveCloseUp()
  CityScene.leaveCloseUp()
  frames(2)
end

local function spot(walker)
  local at = walker.transform.position
  return ("(%.1f, %.1f)"):format(at.x, at.y)
end

-- The walkers have walked on, or paused on one of their idle actions: each animator's state is named, with the sprite
-- that its clip shows.
function CityVisit.walkers(say, before)
  local told = {}
  for _, name in ipairs({"Ada", "Ben"}) do
    local walker = CityScene.walkers[name]
    local state = walker.m_Animator.currentStateName
    local sprite = walker:GetComponent(Host.SpriteRenderer).sprite.name
    if before then
      before[name] = spot(walker)
    else
      local went = ("%s from %s to %s"):format(name, CityVisit.spots[name], spot(walker))
      table.insert(told, ("%s, %s as %s"):format(went, state, sprite))
    end
  end
  if before then
    CityVisit.spots = before
    return
  end
  say("the walkers went: %s", table.concat(told, "; "))
end

-- While a walker walks, its clip shows one stride and then the other.
function CityVisit.strides(say)
  local walker = CityScene.walkers.Ben
  local renderer = walker:GetComponent(Host.SpriteRenderer)
  local shown, last = {}, nil
  Robot.await(function() return walker.m_Animator.currentStateName == "walk" end, true)
  for _ = 1, 24 do
    local name = renderer.sprite.name
    if name ~= last then table.insert(shown, name) end
    last = name
    frames(1)
  end
  assert(#shown >= 3, "The walker's sprite does not change")
  say("Ben walked as %s", table.concat(shown, ", "))
end

-- What the opening of the new area does, in order, until its fire is out and its fallen have faded.
function CityVisit.openArea(say)
  local bram = Host.SceneObject.Find("OpenArea/npc_list/Bram"):GetComponent(Host.Animator)
  local wren = Host.SceneObject.Find("OpenArea/npc_list/Wren")
  local body = wren.transform:Find("Body"):GetComponent(Host.Animator)
  local blood = wren.transform:Find("liuxue").sceneObject
  local fire = Host.SceneObject.Find("OpenArea").transform:Find("Fire").sceneObject
  local seen, last = {}, {}
  local function note(what, now)
    if last[what] ~= now then table.insert(seen, ("%s %s"):format(what, tostring(now))) end
    last[what] = now
  end
  CityScene.openTheNewArea()
  for _ = 1, 140 do
    frames(1)
    note("Bram", bram.currentStateName)
    if wren.activeSelf then note("Wren", body.currentStateName) end
    note("blood", blood.activeSelf)
    note("fire", fire.activeSelf)
    note("Wren shown", wren.activeSelf)
  end
  assert(not wren.activeSelf and not fire.activeSelf, "The opening did not end")
  say("the new area opened: %s; the bus heard %s", table.concat(seen, ", "), table.concat(CityScene.heard, ", "))
end

-- The keep's colour at two times of day.
function CityVisit.daylight(say)
  local function colourAt(time)
    CityScene.setTimeOfDay(time)
    frames(2)
    return CityScene.keepColour()
  end
  local noon, night = colourAt(0.5), colourAt(0.95)
  assert(noon.b - night.b > 0.05 or noon.r - night.r > 0.2, "The day-light does not change")
  say("the keep at noon is (%.2f, %.2f, %.2f) and at night (%.2f, %.2f, %.2f)", noon.r, noon.g, noon.b, night.r,
      night.g, night.b)
  -- The darkening fades out, over the controller's fade time, to the gradient's own colour.
  local daylight = CityScene.daylight
  colourAt(0.5)
  daylight.playFade = true
  Robot.await(function() return not daylight.playFade end, true)
  local faded = CityScene.keepColour()
  say("then the darkening faded out to a rate of %.1f, and the keep at noon is (%.2f, %.2f, %.2f)", daylight.rate,
      faded.r, faded.g, faded.b)
end

-- How many of the points about the pond differ between two pictures of the screen.
local function pondDifference(one, other)
  local centre = screenOf(CityScene.POND)
  local differing = 0
  for dx = -100, 100, 20 do
    for dy = -100, 100, 20 do
      local x, y = math.floor(centre.x + dx), math.floor(centre.y + dy)
      if x >= 0 and y >= 0 and x < Host.Screen.width and y < Host.Screen.height then
        local p, q = one:GetPixel(x, y), other:GetPixel(x, y)
        if math.abs(p.r - q.r) + math.abs(p.g - q.g) + math.abs(p.b - q.b) > 0.02 then differing = differing + 1 end
      end
    end
  end
  return differing
end

-- A tap on the pond ripples it, and the ripple is gone after its life time. `shoot` takes the screen, as a screenshot
-- when it is given a name.
function CityVisit.ripple(say, shoot)
  local ripple = CityScene.ripple
  local still = shoot()
  local pond = screenOf(CityScene.POND)
  input.TouchDown(pond)
  frames(2)
  input.TouchUp(pond)
  Robot.await(function() return ripple.enabled end, true)
  local start = Host.Clock.time
  frames(6)
  local during = pondDifference(still, shoot("ripple"))
  assert(ripple.enabled and during > 4, "The ripple does not show")
  Robot.await(function() return not ripple.enabled end, true)
  local lasted = Host.Clock.time - start
  local after = pondDifference(still, shoot())
  assert(after == 0, "The ripple stays")
  say("a tap on the pond started a ripple that changed %d points about it, and was gone %.2f s later", during, lasted)
end

-- The resource map follows the finger, and glides on a little after it lifts.
function CityVisit.resourceMap(say)
  local camera = ResourceMapScene.camera.transform
  local clouds = ResourceMapScene.clouds.material
  local cloudsFrom = clouds.mainTextureOffset.x
  local from = camera.localPosition
  drag(Host.Vector2(320, 568), Host.Vector2(-16, -8), 10)
  local released = camera.localPosition
  local gliding = ResourceMapScene.controller.isStartSlow
  frames(80)
  local rested = camera.localPosition
  assert(released.x > from.x and released.y > from.y, "The map does not follow the finger")
  assert(gliding and rested.x > released.x, "The map does not glide")
  say("the resource map was dragged from (%.2f, %.2f) to (%.2f, %.2f) and glided on to (%.2f, %.2f); its clouds "
      .. "drifted %.2f", from.x, from.y, released.x, released.y, rested.x, rested.y,
      cloudsFrom - clouds.mainTextureOffset.x)
end

return CityVisit
