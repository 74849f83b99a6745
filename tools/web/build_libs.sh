#!/usr/bin/env bash
# Builds the C libraries the browser build links (SDL2 with its image, font and sound
# libraries, FreeType, SQLite, tinyxml2) for wasm from Debian's own source packages, into a
# prefix kept outside the clone and reused while this script and the toolchain stay the same.
# Prints the prefix on its last line. FRYER_WEB_LIBS names another prefix; JOBS the parallelism.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Debian source package and the upstream version it must carry.
sources=(
  "libsdl2 2.26.5"
  "libsdl2-image 2.6.3"
  "freetype 2.12.1"
  "libsdl2-ttf 2.20.1"
  "libsdl2-mixer 2.6.2"
  "sqlite3 3.40.1"
  "tinyxml2 9.0.0"
)

toolchain_version=$(emcc --version)
toolchain_version=${toolchain_version%%$'\n'*}
key=$( { cat "$0" "$here/build_sqlite.sh"; echo "$toolchain_version"; } | sha256sum | cut -c1-16)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/fryer-web
prefix=${FRYER_WEB_LIBS:-$cache_root/$key}
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
mkdir -p "$cache_root" "$(dirname "$prefix")"
# One build at a time; one that waited finds the prefix the other made.
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
work=$(mktemp -d "$cache_root/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Built beside the prefix and moved into place whole, so a broken build leaves no prefix.
final=$prefix
prefix=$prefix.partial
rm -rf "$prefix" "$final"
mkdir -p "$prefix"
started=$SECONDS

# apt-get source through a private list made from the system's own, so that the system's apt
# set-up stays as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
if [ -s /etc/apt/sources.list ]; then
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list.d/system.list"
fi
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=$(id -un)")
echo "web libraries: fetching sources" >&2
apt-get "${apt_options[@]}" -qq update >"$work/update.log" 2>&1 || { cat "$work/update.log" >&2; exit 1; }

fetch() {  # package version -> prints the unpacked folder
  local package=$1 version=$2
  mkdir -p "$work/src/$package"
  (cd "$work/src/$package" && apt-get "${apt_options[@]}" -qq source "$package") \
    >"$work/fetch-$package.log" 2>&1 || { cat "$work/fetch-$package.log" >&2; exit 1; }
  local folder
  folder=$(find "$work/src/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  case "$(basename "$folder")" in
    *-"$version" | *-"$version"+*) ;;
    *) echo "web libraries: expected $package $version, got $(basename "$folder")" >&2; exit 1 ;;
  esac
  echo "$folder"
}

emcmake_build() {  # source folder, then CMake options
  local source=$1
  shift
  local build=$work/build/$(basename "$source")
  mkdir -p "$work/build"
  emcmake cmake -S "$source" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 ||
    { cat "$build.log" >&2; exit 1; }
  cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; exit 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; exit 1; }
}

declare -A folder
for entry in "${sources[@]}"; do
  read -r package version <<<"$entry"
  folder[$package]=$(fetch "$package" "$version")
done

echo "web libraries: building into $prefix" >&2
emcmake_build "${folder[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
emcmake_build "${folder[freetype]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
emcmake_build "${folder[libsdl2-image]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
emcmake_build "${folder[libsdl2-ttf]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
emcmake_build "${folder[libsdl2-mixer]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF
emcmake_build "${folder[tinyxml2]}" -Dtinyxml2_BUILD_TESTING=OFF
"$here/build_sqlite.sh" "${folder[sqlite3]}" "$prefix" "$work/build/sqlite3"

touch "$prefix/.complete"
mv "$prefix" "$final"
echo "web libraries: built in $((SECONDS - started)) s" >&2
echo "$final"
