# Sourced by the browser tests, the browser figures and the start profile: installs their npm
# packages (tests/web/package.json) into NODE_DIR once, and again only when the list changes.
# usage: qx_node_tools ROOT NODE_DIR
qx_node_tools() {
  local root=$1 dir=$2
  mkdir -p "$dir"
  if ! cmp -s "$root/tests/web/package.json" "$dir/package.json" || [ ! -d "$dir/node_modules/playwright-core" ]; then
    cp "$root/tests/web/package.json" "$dir/package.json"
    (cd "$dir" && npm install --no-audit --no-fund --silent)
  fi
}
