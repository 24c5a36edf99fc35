#!/usr/bin/env bash
# lint.sh BUILD_FOLDER   checks the formatting, the order of the folders and what clang-tidy finds
# lint.sh --format       rewrites the formatting instead
set -euo pipefail
cd "$(dirname "$0")/.."

sources() { find "$@" \( -name '*.h' -o -name '*.cpp' \) -print; }
everything=(src sandbox docs desktop tools tests bench)

if [ "$1" = --format ]; then
    sources "${everything[@]}" | xargs clang-format-19 -i
    exit
fi

sources "${everything[@]}" | xargs clang-format-19 --dry-run --Werror
python3 tools/check_folder_order.py
cmake --build "$1" --target mirel_messages  # The sources include what this generates.
sources src sandbox docs desktop tools | grep '\.cpp$' |
    xargs -P "$(nproc)" -n 4 clang-tidy-19 -p "$1" --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'
echo "Lint found nothing."
