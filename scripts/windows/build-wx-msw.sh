#!/usr/bin/env bash
# Builds wxWidgets for Windows (MSW, static, 64-bit MinGW) from Debian's own
# wxWidgets source package, once per machine. The result is cached outside any
# build tree, keyed by the wx version and the configure options, and the script
# prints the prefix holding bin/wx-config.
#
#   bash scripts/windows/build-wx-msw.sh            # prints the prefix
#   ZENTROLA_WX_CACHE=/some/dir bash ...            # another cache root
set -euo pipefail

cache_root=${ZENTROLA_WX_CACHE:-/var/cache/zentrola}
host=x86_64-w64-mingw32
options=(--host=$host --build=x86_64-linux-gnu --with-msw --disable-shared
  --without-libpng --without-libjpeg --without-libtiff --without-expat
  --without-regex --with-zlib=sys --without-liblzma --without-libcurl
  --disable-svg --disable-xrc --disable-html --disable-webview
  --disable-mediactrl --disable-stc --disable-richtext --disable-propgrid
  --disable-ribbon --disable-aui --without-opengl --disable-debug_info
  --disable-webrequest --disable-sound --disable-joystick)

# The source entry for apt is derived from the machine's own apt configuration,
# written into a private apt directory so the system's apt stays untouched.
apt_dir=$cache_root/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
write_source_entry() {
  local out=$apt_dir/parts/deb-src.sources
  : >"$out"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$out"
    echo >>"$out"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' >"$apt_dir/parts/deb-src.list" || true
  fi
}
apt_private=(-o Dir::Etc::SourceParts="$apt_dir/parts" -o Dir::Etc::SourceList=/dev/null
  -o Dir::State::Lists="$apt_dir/lists")

source_dir=$cache_root/src
if ! ls -d "$source_dir"/wxwidgets3.2-*/ >/dev/null 2>&1; then
  write_source_entry
  apt-get "${apt_private[@]}" update >&2
  mkdir -p "$source_dir"
  (cd "$source_dir" && apt-get "${apt_private[@]}" source --download-only wxwidgets3.2 >&2 \
     && dpkg-source -x --no-check ./wxwidgets3.2_*.dsc >&2)
fi
src=$(ls -d "$source_dir"/wxwidgets3.2-*/ | head -n1)
src=${src%/}
version=${src##*/wxwidgets3.2-}
key=$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)
prefix=$cache_root/wx-msw-$version-$key

if [ ! -x "$prefix/bin/wx-config" ]; then
  work=$cache_root/build-$key
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && "$src/configure" --prefix="$prefix" "${options[@]}" >&2 \
     && make -j"$(nproc)" >&2 && make install >&2)
  rm -rf "$work"
fi
echo "$prefix"
