#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the questionnaire with the
# configuration and sounds in build/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
exec build/bin/zepuwwl
