#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
QUILLORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$QUILLORA_ROOT"
source scripts/deps.sh

require_packages core
echo "==> Building the core"
cmake --preset native >/dev/null
cmake --build --preset native
echo "The windows of the program are not built yet: only the core and its tests exist."
