# PRESET is one of CMakePresets.json: release, debug, asan or tsan.
PRESET ?= release
BUILD := build/$(PRESET)

.PHONY: reference build run test pictures map-art figure bench check format clean packages configure

build: configure
	cmake --build --preset $(PRESET)

run: configure
	cmake --build --preset $(PRESET) --target motte sample_servers
	@sample/play $(BUILD) build/sample

test: build
	ctest --preset $(PRESET) -j $(shell nproc)

# After a change to what is drawn that is meant: the tests draw their pictures again, as the references.
pictures: build
	rm -f tests/pictures/*.png tests/sample/pictures/*.png
	MOTTE_REWRITE_PICTURES=1 ctest --preset $(PRESET) -j $(shell nproc)

# Writes the rigged test figure, the soldier made of it with a lower-detail mesh, the sniper range's human of several
# parts with its lower meshes, and their import settings into the sample.
figure: configure
	cmake --build --preset $(PRESET) --target motte_write_figure
	$(BUILD)/motte_write_figure sample/game/ResourcesData/Models sample/game/ResourcesData/Scenes/Sniper/Plot_F/Human

# Draws the world map's sprite sheet and the city's pictures, and writes the tile configuration from
# sample/mapart/Terrain.txt, into the sample.
map-art: configure
	cmake --build --preset $(PRESET) --target sample_map_art
	$(BUILD)/sample_map_art sample/mapart/Terrain.txt sample/game

bench: configure
	cmake --build --preset $(PRESET) --target motte_bench
	$(BUILD)/motte_bench

reference: configure
	cmake --build --preset $(PRESET) --target motte_reference
	$(BUILD)/motte_reference src > docs/script-reference.lua

check:
	@tools/install-packages check
	tools/check

format:
	@tools/install-packages check
	git ls-files -zco --exclude-standard '*.h' '*.cpp' | xargs -0 clang-format-19 -i

clean:
	rm -rf build

packages:
	@tools/install-packages

configure: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
