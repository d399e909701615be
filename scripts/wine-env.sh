# Sourced: the private Wine environment of one build tree.  Usage: . wine-env.sh BUILD_DIR
qv_build_dir=$(cd "$1" && pwd)
export WINEPREFIX="$qv_build_dir/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree="
unset qv_build_dir
