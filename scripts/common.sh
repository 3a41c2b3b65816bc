# Sourced first by every command of the project: they work from the project's
# root, with the package installer and the Wine settings at hand.
QUILLORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$QUILLORA_ROOT"
source scripts/deps.sh
source scripts/wine-env.sh
