-- Plays in the player's place, with the pointer and the keys. A play is a coroutine that is resumed once a frame; it
-- waits for what is on the screen, never for a time, so a slow machine only makes it slower.
local PATIENCE = 600 -- real seconds: a battle under a sanitizer on a busy machine takes minutes

local input = Host.Input

local Robot = {}

function Robot.frames(count)
  for _ = 1, count do coroutine.yield() end
end

-- Waits until `condition` gives something, and gives that. What it waits for (a server, a download, a loading thread)
-- takes more frames in one run than in another, so meanwhile the game's clock stands still: the scene moves only in the
-- play's own frames, and each screenshot catches it at the same moment in every run. With `isTimed` the wait is for
-- what the clock itself brings about, such as a toast that goes after two seconds, and the clock runs.
function Robot.await(condition, isTimed)
  local clock, deadline = Host.Clock, os.time() + PATIENCE
  local scale = clock.timeScale
  local function done(...)
    clock.timeScale = scale
    return ...
  end
  while true do
    local result = condition()
    if result then return done(result) end
    if os.time() > deadline then
      done()
      error("The wait is in vain", 2)
    end
    if not isTimed then clock.timeScale = 0 end
    coroutine.yield()
  end
end

-- The view of one of Ui's windows, when it is on the screen.
function Robot.shown(window)
  local view = GameFrameWork.WinsManager.instance:GetWin(window.key)
  return view and view.sceneObject.activeInHierarchy and view or nil
end

function Robot.awaitOpen(window)
  local view = Robot.await(function() return Robot.shown(window) end)
  Robot.frames(3)
  return view
end

function Robot.awaitClosed(window)
  Robot.await(function() return not GameFrameWork.WinsManager.instance:isWindowShowing(window.key) end)
end

-- Waits for a window that closes by itself after a time of the game's clock.
function Robot.awaitExpired(window)
  Robot.await(function() return not GameFrameWork.WinsManager.instance:isWindowShowing(window.key) end, true)
end

-- Where a point of the object is on the screen; by default, its origin.
function Robot.pointOf(object, point)
  local onScreen = CameraManager.instance.ui_camera:WorldToScreenPoint(
    object.transform:TransformPoint(point or Host.Vector3.zero))
  return Host.Vector2(onScreen.x, onScreen.y)
end

-- Waits until nothing covers the object's collider, and clicks its middle.
function Robot.click(object)
  local collider = object:GetComponent(Host.BoxCollider)
  input.Click(Robot.await(function()
    local point = Robot.pointOf(collider, collider.center)
    return UICamera.Raycast(point) == collider.sceneObject and point
  end))
  Robot.frames(3)
end

function Robot.drag(from, to)
  local steps = 6
  input.PointerDown(from)
  for step = 1, steps do
    Robot.frames(1)
    input.PointerMove(Host.Vector2.Lerp(from, to, step / steps))
  end
  input.PointerUp(to)
  Robot.frames(2)
end

function Robot.type(text)
  input.Type(text)
  Robot.frames(2)
end

function Robot.press(key)
  input.Press(key)
  Robot.frames(3)
end

-- Saves the screen in the folder of the setting "screenshots", and gives it as a texture.
function Robot.screenshot(name)
  Robot.frames(16) -- lets the tweens end
  local screen = Host.Screen.ReadPixels()
  local file = assert(io.open(("%s/%s.png"):format(Host.Settings.Find("screenshots"), name), "wb"))
  assert(file:write(screen:EncodePng()))
  assert(file:close())
  return screen
end

-- An error in the play ends the program with the code 1.
function Robot.start(play)
  GameFrameWork.LuaManager.mainTable.AddUpdateFun(function(thread)
    if coroutine.status(thread) == "dead" then return end
    local isWell, failure = coroutine.resume(thread)
    if isWell then return end
    Host.Log.Error(debug.traceback(thread, tostring(failure)))
    os.exit(1)
  end, coroutine.create(play))
end

return Robot
