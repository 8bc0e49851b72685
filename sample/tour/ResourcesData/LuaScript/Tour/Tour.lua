-- A tour of the whole game, which prints what it sees on the screen. The game runs this file at each of the tour's
-- four starts: the first install, after the hot update, after the restart from the settings, and after the restart
-- in the middle of a battle that follows the modes.
local Chat = require "LuaScript/Game/Chat.lua"
local Events = require "LuaScript/Core/Events.lua"
local Robot = require "LuaScript/Tour/Robot.lua"
local Sound = require "LuaScript/Core/Sound.lua"
local Ui = require "LuaScript/Core/Ui.lua"

local await, screenshot = Robot.await, Robot.screenshot

local function say(format, ...) print("Tour: " .. format:format(...)) end
local function textOf(root, path) return Ui.find(root, path, UILabel).text end
local function click(root, path) Robot.click(root.transform:Find(path)) end
local function version() return GameFrameWork.GameVersion.instance.curVersionTime end

local function hasPortraits()
  local record = GameFrameWork.GameVersion.instance:GetCurResVO("Assets/ResourcesData/Portraits_A")
  return GameFrameWork.AssetManager.CheckResExists(record)
end

local function awaitNewText(root, path, old)
  return await(function() return textOf(root, path) ~= old and textOf(root, path) end)
end

local function open(home, button, window)
  click(home, "Menu/" .. button)
  return Robot.awaitOpen(window)
end

-- The rows that a list has objects for, from the top.
local function itemsOf(view)
  local items = {}
  for _, item in ipairs(view:getChild("Grid"):GetComponentsInChildren(GameFrameWork.CustomGridItem)) do
    if item.transform.localScale.y > 0 then table.insert(items, item) end
  end
  table.sort(items, function(a, b) return a.posTable.index < b.posTable.index end)
  return items
end

local function awaitHome()
  local home = Robot.awaitOpen(Ui.HOME)
  Robot.awaitClosed(Ui.LOADING)
  say("version %s: %s is home for the %s, %s", version(), textOf(home, "Player/Name"), textOf(home, "Season/Title"),
      textOf(home, "Keep/Level"))
  return home
end

local function watchTheUpdate()
  say("version %s is installed, of the season %s", version(), require("LuaScript/Game/Season.lua").titleKey)
  local loading = Robot.awaitOpen(Ui.LOADING)
  await(function() return textOf(loading, "Progress/Tip"):find("KB") end)
  say("%s", (textOf(loading, "Progress/Tip"):gsub("%d+", "some")))
  screenshot("01-update")
end

-- The tour's realm harvests only when asked, so that the numbers on the screen repeat.
local function awaitHarvest(home)
  local wood = textOf(home, "Stock/wood/Amount")
  Chat.say("/harvest")
  awaitNewText(home, "Stock/wood/Amount", wood)
end

local function buildTheCastle(home)
  awaitHarvest(home)
  say("the server adds wood")
  screenshot("02-home")

  local play, heard = Sound.play, {}
  function Sound.play(event)
    if play(event) ~= 0 then table.insert(heard, event) end
  end
  for _ = 1, 2 do
    local level = textOf(home, "Keep/Level")
    click(home, "Keep/Upgrade")
    say("upgraded: %s, power %s", awaitNewText(home, "Keep/Level", level), textOf(home, "Player/Power"))
    Robot.awaitClosed(Ui.WAITING)
  end
  Sound.play = play
  say("heard %s", table.concat(heard, ", "))
  screenshot("03-upgraded")

  click(home, "Keep/Upgrade")
  say("refused: %s", textOf(Robot.awaitOpen(Ui.TOAST), "Text"))
  screenshot("04-refused")
  Robot.awaitExpired(Ui.TOAST)
end

local function readTheRanking(home)
  local view = open(home, "Ranking", Ui.RANKING)
  local first = await(function() return itemsOf(view)[1] end)
  Robot.awaitClosed(Ui.WAITING)
  say("%s leads the ranking; our rank is %s", textOf(first, "Name"), textOf(view, "Own/Rank"))
  screenshot("05-ranking")

  Robot.drag(Host.Vector2(320, 300), Host.Vector2(320, 900))
  await(function() return itemsOf(view)[1].data.rank > 3 end)
  local list = Ui.find(view, "List", UIScrollView)
  list:Halt()
  list:SetDragAmount(0, 1)
  Robot.frames(2)
  local items = itemsOf(view)
  assert(view:getChild("Grid").transform.childCount < 24, "The items are not recycled")
  say("scrolled down to rank %s", textOf(items[#items], "Rank"))
  screenshot("06-ranking-end")
  click(view, "Close")
  Robot.awaitClosed(Ui.RANKING)
end

-- A rich text as the player reads it: its pieces line by line from the top and each line from the left, without their
-- colours, and an emoji by its name, as in ":crown:".
local function readAloud(text)
  local pieces = {}
  for _, widget in ipairs(text:GetComponentsInChildren(UIWidget)) do
    local label, emoji = widget:GetComponent(UILabel), widget:GetComponent(UISprite)
    if widget.transform.localScale.x > 0 and (label or emoji) then
      local corners = widget.localCorners
      local low, high = Robot.pointOf(widget, corners[1]), Robot.pointOf(widget, corners[3])
      table.insert(pieces, {left = low.x, middle = (low.y + high.y) / 2, height = high.y - low.y,
                            text = label and UIText.StripCodes(label.text) or (":%s:"):format(emoji.spriteName)})
    end
  end
  -- From the top, a piece begins a new line when its middle is below the bottom of the line's first piece.
  table.sort(pieces, function(a, b) return a.middle > b.middle end)
  local lines = {}
  for _, piece in ipairs(pieces) do
    local line = lines[#lines]
    if not line or piece.middle < line[1].middle - line[1].height / 2 then
      line = {}
      table.insert(lines, line)
    end
    table.insert(line, piece)
  end
  local read = {}
  for _, line in ipairs(lines) do
    table.sort(line, function(a, b) return a.left < b.left end)
    for index, piece in ipairs(line) do line[index] = piece.text end
    table.insert(read, table.concat(line))
  end
  return (table.concat(read, " "):gsub("%s+", " "):gsub("^ ", ""):gsub(" $", ""))
end

local function write(chat, text)
  click(chat, "Field")
  Robot.type(text)
end

local function chatAndFollowALink(home)
  local chat = open(home, "Chat", Ui.CHAT)
  write(chat, "Our towers stand, [#C2]come and see[#CEND] ")
  click(chat, "Emoji/crown")
  click(chat, "Send")
  local own = await(function()
    local items = itemsOf(chat)
    return textOf(items[#items], "From") == textOf(home, "Player/Name") and items[#items]
  end)
  say("said %s", readAloud(own.transform:Find("Text")))
  screenshot("07-chat")

  assert(not hasPortraits(), "The portraits came before they were needed")
  for _, label in ipairs(chat:GetComponentsInChildren(UILabel)) do
    if label.text:find('"heroes"') and label.transform.worldScale.x > 0 then return Robot.click(label) end
  end
end

local function meetTheHeroes(name)
  local view = Robot.awaitOpen(Ui.HEROES)
  local portrait = Ui.find(view, "Cards/rider/Portrait", UISprite)
  await(function() return portrait.atlas:CheckMaterial() end)
  assert(hasPortraits(), "The portraits are not kept")
  local screen = screenshot(name)

  local corner = Robot.pointOf(portrait, Host.Vector3(-110, 70))
  local paint = screen:GetPixel(math.floor(corner.x), math.floor(corner.y))
  assert(paint.r > 2 * paint.b, "The rider's red portrait is not drawn")
  local sky, grass = screen:GetPixel(4, 1100), screen:GetPixel(4, 240)
  assert(sky.b > sky.g and grass.g > grass.b, "The hill does not show behind the window")
  assert(GameFrameWork.LayerManager.instance.SCREENSHOOT_BG.activeSelf, "There is no backdrop")
  say("met %s, whose portrait is downloaded, over the blurred hill", textOf(view, "Cards/rider/Name"))
  Robot.press(Host.KeyCode.Escape)
  Robot.awaitClosed(Ui.HEROES)
end

local function loseTheServer(home)
  local chat = open(home, "Chat", Ui.CHAT)
  write(chat, "/drop")
  Robot.press(Host.KeyCode.Return)
  local alert = Robot.awaitOpen(Ui.ALERT)
  say("alert: %s [%s]", alert.TxtContent.text, alert.ButtonLabel.text)
  screenshot("09-link-lost")

  local isBack
  Events.on("LOGGED_IN", function() isBack = true end)
  Robot.click(alert.Btn)
  await(function() return isBack end)
  click(chat, "Close")
  Robot.awaitClosed(Ui.CHAT)
  awaitHarvest(home)
  say("logged in again, and the server adds wood")
end

local function switchLanguageAndRestart(home)
  local settings = open(home, "Settings", Ui.SETTINGS)
  local title = textOf(settings, "Header/Title")
  screenshot("10-settings")
  click(settings, "ChineseSimplified")
  say("%s is now %s", title, textOf(settings, "Header/Title"))
  screenshot("11-settings-zh")
  click(settings, "Restart")
end

-- A screenshot of the map as it stands: the game's clock stops meanwhile, so that its animations wait too.
local function stillShot(name)
  local clock = Host.Clock
  local scale = clock.timeScale
  clock.timeScale = 0
  local screen = screenshot(name)
  clock.timeScale = scale
  return screen
end

-- The colour on the screen at a point of the map given in pixels of its art from the middle of the cell (x, y), with y
-- upwards.
local function mapPixel(screen, x, y, right, up)
  local pixelsPerUnit, cellHeight = 64, 0.5
  local world = Host.Vector3(x + right / pixelsPerUnit, -y * cellHeight + up / pixelsPerUnit, 0)
  local onScreen = CameraManager.instance.main_camera:WorldToScreenPoint(world)
  return screen:GetPixel(math.floor(onScreen.x), math.floor(onScreen.y))
end

local function isGrey(colour) return math.abs(colour.r - colour.b) < 0.1 end
local function brightness(colour) return (colour.r + colour.g + colour.b) / 3 end

-- Holds the server's clock at a time, in milliseconds, every frame before the map reads it; nil lets it run again.
local heldServerTime
GameFrameWork.LuaManager.mainTable.AddUpdateFun(function()
  if heldServerTime then GameFrameWork.ServerTimeManager.instance:UpdateTime(heldServerTime) end
end, "held server time")
local function holdServerClock(time)
  heldServerTime = time
  if time then GameFrameWork.ServerTimeManager.instance:UpdateTime(time) end
end

-- How far along its line a march's banner stands, from 0 at its start to 1 at its target, and where its bands are.
local function progressOf(march)
  local line = march.line
  local banner = line.transform:Find("ArmyObject").localPosition
  local from, to = GeomUtil.CellPosToWorldPos(line.StartCell.x, line.StartCell.y, 1, 0.5),
                   GeomUtil.CellPosToWorldPos(line.EndCell.x, line.EndCell.y, 1, 0.5)
  local length = math.sqrt((to.x - from.x) ^ 2 + (to.y - from.y) ^ 2)
  local gone = math.sqrt((banner.x - from.x) ^ 2 + (banner.y + from.y) ^ 2)
  return gone / length, line:GetComponent(Host.MeshHolder).sharedMesh.uvs[1].x
end

-- Two moments of the march on the watchtower, a quarter and half of the way, with the bands scrolled on between them.
local function watchTheMarch(MarchLayer)
  local march = MarchLayer.marches[1]
  local function at(share) return march.startTime + (share * (march.endTime - march.startTime)) end
  holdServerClock(at(0.25))
  stillShot("16-march")
  local early, earlyBands = progressOf(march)
  Robot.frames(16)
  holdServerClock(at(0.5))
  stillShot("17-march-later")
  local later, laterBands = progressOf(march)
  assert(laterBands ~= earlyBands, "The bands stand still")
  say("the army on the watchtower has come %.2f of its way, then %.2f, and its bands scrolled on", early, later)
end

-- The fog lies over the north-west corner once its cloud has lifted.
local function watchTheFog(FogLayer)
  Robot.await(function() return not Host.Object.IsAlive(FogLayer.cloud) end, true)
  local screen = stillShot("18-fog")
  local fogged, clear = mapPixel(screen, 5, 6, 0, 0), mapPixel(screen, 5, 16, 0, 0)
  assert(brightness(fogged) < 0.6 * brightness(clear), "The fog does not darken the map")
  assert(brightness(mapPixel(screen, 6, 8, 0, 0)) > 0.2, "The cloud has not lifted")
  say("fog darkens %d squares of the map, and its cloud has lifted", #FogLayer.squares)
end

-- The army reaches the watchtower, which breaks, and its pieces fall.
local function watchTheTowerFall(MarchLayer)
  local WatchTower = require "LuaScript/Scenes/WatchTower.lua"
  local march = MarchLayer.marches[1]
  -- The loads before left the game's clock at a time of their own, and with fixed steps that do not divide its frames
  -- the pieces would take one step more or less before the screenshot. One fixed step a frame falls alike every time.
  local clock = Host.Clock
  local fixedStep = clock.fixedDeltaTime
  clock.fixedDeltaTime = clock.unscaledDeltaTime
  holdServerClock(march.endTime + 1000)
  local debris = Robot.await(function() return WatchTower.debris end)
  local pieces = debris.transform.childCount
  local first = debris.transform:GetChild(0).position
  Robot.frames(12)
  stillShot("19-debris")
  local fallen = first.y - debris.transform:GetChild(0).position.y
  assert(fallen > 0.1 and not WatchTower.tower.activeSelf, "The watchtower's pieces do not fall")
  holdServerClock(nil)
  clock.fixedDeltaTime = fixedStep
  say("the army reached the watchtower, which broke into %d pieces that fell", pieces)
end

-- Opens a scene from the home window's button. The game's clock stands still until it is open, however soon a server
-- answers or a load ends: so what moves in it (the armies' bands, the fog's cloud, the siege's story) starts from the
-- same moment in every run.
local function openStill(home, button, window)
  local clock = Host.Clock
  local scale = clock.timeScale
  clock.timeScale = 0
  click(home, button)
  local view = Robot.awaitOpen(window)
  Robot.awaitClosed(Ui.HOME)
  clock.timeScale = scale
  return view
end

local function visitTheWorldMap(home)
  local WorldMapScene = require "LuaScript/Scenes/WorldMapScene.lua"
  local map = openStill(home, "WorldMap", Ui.WORLD_MAP)

  local heard, openLand, told, monster = 0, 0, {}, nil
  for _, cell in pairs(WorldMapScene.cells) do
    heard = heard + 1
    if not cell.content then openLand = openLand + 1 end
  end
  for _, figure in ipairs(WorldMapScene.figures) do
    local content = figure.cell.content
    table.insert(told, ("%s %s at %d:%d"):format(content.kind, content.name, figure.cell.x, figure.cell.y))
    if content.kind == "monster" then monster = figure end
  end
  say("asked the realm for %d cells and heard of %d: %s; %d are open land", WorldMapScene.asked, heard,
      table.concat(told, ", "), openLand)

  -- The armies set out as the map opened; the server's clock stays there, so that their banners stand still.
  local MarchLayer, FogLayer = require "LuaScript/Scenes/MarchLayer.lua", require "LuaScript/Scenes/FogLayer.lua"
  holdServerClock(MarchLayer.marches[1].startTime)
  -- The monster's clip starts over, so that its poses fall on the same frames in every run.
  local ogre = monster.quad
  ogre:ReInit()
  local screen = stillShot("14-world-map")
  -- The sand tile is stored turned in the sheet: its rock belongs at its upper left. The castle is trimmed there: its
  -- door belongs just above the middle of its cell.
  assert(isGrey(mapPixel(screen, 12, 8, -28, 10)) and not isGrey(mapPixel(screen, 12, 8, 28, 10)),
         "The sand tile is drawn turned")
  local door = mapPixel(screen, 12, 18, 0, 12)
  assert(door.r < 0.45 and door.r > door.b, "The castle's door is not above its cell")
  local first = ogre.currFrameName
  Robot.await(function() return ogre.currFrameName ~= first and ogre.currFrameName end, true)
  stillShot("15-world-map-roar")
  say("the %s stands as %s, then as %s", monster.cell.content.name, first, ogre.currFrameName)

  watchTheMarch(MarchLayer)
  watchTheFog(FogLayer)
  watchTheTowerFall(MarchLayer)

  click(map, "Header/Back")
  Robot.awaitOpen(Ui.HOME)
  Robot.awaitClosed(Ui.WORLD_MAP)
  say("back home from the world map")
end

-- The draw calls of a frame drawn now: with no window, a frame is drawn only when its pixels are asked for.
local function drawCalls()
  Host.Screen.ReadPixels()
  return Host.Drawing.drawCalls
end

-- The crowd of 2,000 soldiers behind the walls, seen from where the camera first stood: near ones on the full mesh,
-- far ones on the lower, those aside out of view; all of them in a call or two more than the field without them.
local function watchTheCrowd(SiegeField)
  local clock = Host.Clock
  local scale = clock.timeScale
  clock.timeScale = 0
  SiegeField.viewCrowd()
  Robot.frames(2)
  local bare = drawCalls()
  local monos
  SiegeField.raiseCrowd(function(raised) monos = raised end)
  await(function() return monos end)
  Robot.frames(2)
  local calls = drawCalls()
  local count = SiegeField.crowdCount()
  assert(calls > bare and calls <= bare + 2, ("The crowd costs %d draw calls"):format(calls - bare))
  assert(count.near > 0 and count.far > 0 and count.hidden > 0, "The crowd is not seen at every distance")
  stillShot("24-siege-crowd")
  -- A second of its play on: each soldier in a pose of its own, and still as cheap.
  clock.timeScale = 1
  Robot.frames(32)
  clock.timeScale = 0
  assert(drawCalls() == calls, "The crowd costs more as it plays")
  stillShot("25-siege-crowd-later")
  clock.timeScale = scale
  say("%d soldiers cost %d draw calls more than the field: %d on the full mesh, %d on the lower, %d out of view",
      #monos, calls - bare, count.near, count.far, count.hidden)
  SiegeField.dismissCrowd()
end

-- The figure played from its bone bake on the GPU and as a flip-book of baked meshes, side by side: the same shape
-- in the first frame of its run and ten frames on.
local function watchTheFigures(SiegeField)
  local clock = Host.Clock
  local scale = clock.timeScale
  clock.timeScale = 0
  local figures
  SiegeField.standFigures("run", function(stood) figures = stood end)
  await(function() return figures end)
  local first = {SiegeField.silhouettes(stillShot("26-siege-figures"))}
  -- Eleven steps of 1/32 s: a third of the way into frame 10 of the clip.
  clock.timeScale = 1
  Robot.frames(11)
  clock.timeScale = 0
  local later = {SiegeField.silhouettes(stillShot("27-siege-figures-run"))}
  clock.timeScale = scale
  local function share(a, b) return SiegeField.shapeDifference(a, b) / math.max(a.count, 1) end
  local apart, apartLater = share(first[1], first[2]), share(later[1], later[2])
  local moved = share(first[1], later[1])
  -- The two are rounded apart along their edges, no more: at most 3 % of the shape.
  assert(math.max(apart, apartLater) <= 0.03 and moved > 0.1,
         ("The figures are %.3f and %.3f apart and moved %.3f"):format(apart, apartLater, moved))
  say("the figure played on the GPU and as a flip-book shows one shape: %.1f%% apart at frame 0, and %.1f%% at frame "
      .. "%d of its run, %.0f%% away from frame 0", 100 * apart, 100 * apartLater,
      figures.skinned.Player.lastPlayingFrameIndex, 100 * moved)
end

-- The battle before the walls, two squads a side of 200 soldiers each: the squads march at each other, arrows fly with
-- their tails, the struck flash white, and the dead grey, sink and vanish as the squads fall one by one.
local function watchTheBattle(field)
  local SiegeBattle = require "LuaScript/Scenes/SiegeBattle.lua"
  local clock = Host.Clock
  local scale = clock.timeScale
  clock.timeScale = 0
  click(field, "Header/Battle")
  local squads = await(function() return #SiegeBattle.squads == 4 and SiegeBattle.squads end)
  clock.timeScale = 1
  Robot.frames(96)
  stillShot("27a-siege-battle-march")
  await(function() return SiegeBattle.shots >= 300 end, true)
  stillShot("27b-siege-battle-arrows")
  local red = squads[3]
  await(function() return red.isFallen end, true)
  -- Those that fell with their squad have greyed.
  Robot.frames(56)
  stillShot("27c-siege-battle-fallen")
  local blue = squads[1]
  local standing, hp = SiegeBattle.standing(blue), blue.troop.hp
  local f = hp / blue.troop.maxHp
  -- A hit takes one soldier at most, so a squad may show one more than its hit points allow until its next hit.
  local allowed = math.ceil(200 * (0.3 * f + 0.7 * f * f))
  assert(standing == allowed or standing == allowed + 1, "The blue footmen do not follow their hit points")
  -- Halted, the battle decides nothing: nobody attacks or is hurt, and no arrow is loosed, until it goes on.
  SiegeBattleData.isBattling = false
  Robot.frames(2)
  local hps, attacks, shots = {}, SiegeBattle.attacks, SiegeBattle.shots
  for index, squad in ipairs(squads) do hps[index] = not squad.isFallen and squad.troop.hp end
  Robot.frames(64)
  for index, squad in ipairs(squads) do
    assert(not hps[index] or (not squad.isFallen and squad.troop.hp == hps[index]), "A halted battle went on")
  end
  assert(SiegeBattle.attacks == attacks and SiegeBattle.shots == shots, "A halted battle went on")
  SiegeBattleData.isBattling = true
  say("halted for two seconds at %d arrows, the battle hurt nobody", shots)
  local fell = SiegeBattle.fallen
  await(function() return #fell == 3 end, true)
  local later = {}
  for index = 2, #fell do table.insert(later, fell[index].name) end
  local winner
  for _, squad in ipairs(squads) do
    if not squad.isFallen then winner = squad end
  end
  say("the battle of two squads a side, 200 soldiers each: %s fell, leaving %d blue footmen of %.1f hit points; then "
      .. "%s; %s, the last squad standing, won it for the %s side", fell[1].name, standing, hp,
      table.concat(later, ", "), winner.name, winner.side.name)
  SiegeBattle.dismiss()
  clock.timeScale = scale
end

-- The siege field: the hero stands, runs to the wall and strikes it, and the camera turns to the wall, which flushes.
local function visitTheSiegeField(home)
  local SiegeField = require "LuaScript/Scenes/SiegeField.lua"
  local field = openStill(home, "Siege", Ui.SIEGE)

  local hero, walls = SiegeField.hero, SiegeField.walls
  local stood = hero.curMotionName
  stillShot("20-siege-stand")
  -- Mid-stride, once the run has sped up: its feet lie far apart along the way it goes.
  local body = hero.transform:Find("Body/Hips")
  local left = body:Find("LeftUpperLeg/LeftLowerLeg/LeftFoot")
  local right = body:Find("RightUpperLeg/RightLowerLeg/RightFoot")
  Robot.await(function()
    local apart = math.abs(Host.Vector3.Dot(left.position - right.position, hero.transform.forward))
    return SiegeField.moment("running") and Host.Clock.time > SiegeField.moment("running") + 0.5 and apart > 0.8
  end, true)
  local rate = hero._anims[1]:GetFloat("runMotionSpeed")
  stillShot("21-siege-stride")
  Robot.await(function() return SiegeField.moment("arrived") end, true)
  stillShot("22-siege-arrived")
  Robot.await(function() return SiegeField.moment("tinted") and SiegeField.moment("turned") end, true)
  Robot.frames(24)
  stillShot("23-siege-turned")

  local arrivals, struck, event = 0, nil, nil
  for _, moment in ipairs(SiegeField.moments) do
    if moment.name == "arrived" then arrivals = arrivals + 1 end
    if moment.name == "struck" then struck, event = moment.time, moment.details.event end
  end
  assert(struck > SiegeField.moment("arrived"), "The blow came before the hero arrived")
  local flushed, other = SiegeField.colourOf(walls.struck), SiegeField.colourOf(walls.other)
  assert(flushed.r > 2 * flushed.g and math.abs(other.r - other.g) < 0.1, "The wrong wall flushed")
  say("the hero took its %s, then ran at a rate of %.2f that followed its speed, and stood on arrival, told of it %s; "
      .. "its blow reached the bus as %s, and the camera turned to the struck wall, which alone flushed red", stood,
      rate, arrivals == 1 and "once" or arrivals .. " times", event)

  watchTheCrowd(SiegeField)
  watchTheFigures(SiegeField)
  watchTheBattle(field)

  click(field, "Header/Back")
  Robot.awaitOpen(Ui.HOME)
  Robot.awaitClosed(Ui.SIEGE)
  say("back home from the siege field")
end

-- The city, with the player's fingers: a pinch with a tap that does not count, a tap on the keep that opens the
-- close-up of its lord, flicks to the pond and its ripple, the day-light, the new area's opening, the walkers, and the
-- resource map dragged about.
local function visitTheCity(home)
  local CityScene = require "LuaScript/Scenes/CityScene.lua"
  local CityVisit = require "LuaScript/Tour/CityVisit.lua"
  -- The walkers and the opening run on the real clock, which runs on however long the loads take: they start when the
  -- tour is ready for them.
  local startWalkers, openTheNewArea = CityScene.startWalkers, CityScene.openTheNewArea
  CityScene.startWalkers, CityScene.openTheNewArea = function() end, function() end
  local city = openStill(home, "City", Ui.CITY)
  CityScene.startWalkers, CityScene.openTheNewArea = startWalkers, openTheNewArea
  say("the city's camera starts at %s", CityVisit.where())
  CityVisit.depth(say)
  stillShot("28-city")
  startWalkers()
  CityVisit.walkers(say, {})

  CityVisit.pinchAndTap(say)
  stillShot("29-city-close-up")
  CityVisit.closeUp(say)
  click(city, "Header/Back")
  assert(not CityScene.isCloseUp, "The close-up stays")

  CityVisit.drag(say)
  stillShot("30-city-moved")
  CityVisit.ripple(say, function(name)
    if name then return stillShot("31-city-ripple") end
    return Host.Screen.ReadPixels()
  end)
  CityVisit.daylight(say)
  CityVisit.openArea(say)
  CityVisit.walkers(say)
  CityVisit.strides(say)

  click(city, "Header/ResourceMap")
  local map = Robot.awaitOpen(Ui.RESOURCE_MAP)
  Robot.awaitClosed(Ui.CITY)
  CityVisit.resourceMap(say)
  click(map, "Header/Back")
  city = Robot.awaitOpen(Ui.CITY)
  Robot.awaitClosed(Ui.RESOURCE_MAP)
  click(city, "Header/Back")
  Robot.awaitOpen(Ui.HOME)
  Robot.awaitClosed(Ui.CITY)
  say("back home from the city")
end

-- The last restart comes in the thick of a second battle: soldiers walking, striking and dying, arrows in the air.
local function restartInMidBattle(home)
  local SiegeBattle = require "LuaScript/Scenes/SiegeBattle.lua"
  local field = openStill(home, "Siege", Ui.SIEGE)
  click(field, "Header/Battle")
  await(function()
    local squads = SiegeBattle.squads
    return SiegeBattle.shots > 50 and #squads == 4 and squads[1].troop.hp < 0.9 * squads[1].troop.maxHp
  end, true)
  say("a second battle, restarted with %d arrows loosed", SiegeBattle.shots)
  GameManager.instance:RestartGame()
end

-- After the restart the battle is over, and another is fought until a squad falls.
local function fightAfterTheRestart(home)
  assert(not SiegeBattleData.isBattling and not Host.SceneObject.Find("Battle") and
         not SiegeBulletBase.GetBullet("arrow"), "The battle outlived the restart")
  local SiegeBattle = require "LuaScript/Scenes/SiegeBattle.lua"
  local field = openStill(home, "Siege", Ui.SIEGE)
  click(field, "Header/Battle")
  await(function() return #SiegeBattle.fallen > 0 end, true)
  assert(SiegeBattle.shots > 0, "No arrow flew in the battle after the restart")
  say("after the restart that battle was over, its squads and arrows gone, and in a third the %s fell",
      SiegeBattle.fallen[1].name)
  SiegeBattle.dismiss()
  click(field, "Header/Back")
  Robot.awaitOpen(Ui.HOME)
  Robot.awaitClosed(Ui.SIEGE)
end

-- The sniper's range: a mode in its own scene, on the engine's canvas.
local function visitTheSniperRange(home)
  local SniperVisit = require "LuaScript/Tour/SniperVisit.lua"
  local view = SniperVisit.enter(say, click, home)
  view = SniperVisit.fire(say, SniperVisit.aim(say, view))
  SniperVisit.props(say)
  SniperVisit.leave(say, view)
end

local STARTS = {
  watchTheUpdate,
  function()
    local home = awaitHome()
    buildTheCastle(home)
    readTheRanking(home)
    chatAndFollowALink(home)
    meetTheHeroes("08-heroes")
    loseTheServer(home)
    switchLanguageAndRestart(home)
  end,
  function()
    local home = awaitHome()
    screenshot("12-home-zh")
    click(home, "Menu/Heroes")
    meetTheHeroes("13-heroes-zh")
    visitTheWorldMap(home)
    visitTheSiegeField(home)
    visitTheCity(home)
    visitTheSniperRange(home)
    restartInMidBattle(home)
  end,
  function()
    fightAfterTheRestart(awaitHome())
    screenshot("50-home-again")
    say("the end")
    GameManager.instance:QuitGame()
  end,
}

local store = GameFrameWork.LocalData.instance
local start = (store:GetData("TourStarts") or 0) + 1
store:SetData("TourStarts", start)
Robot.start(STARTS[start])
