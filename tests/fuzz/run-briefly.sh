# Runs a fuzzer for a fixed number of inputs. The allocation limit catches sizes that are believed unchecked.
#
#   run-briefly.sh FUZZER SEED_FOLDER
set -euo pipefail

mkdir corpus
if [[ -d $2 ]]; then cp "$2"/* corpus; fi
"$1" -seed=1 -runs=10000 -malloc_limit_mb=64 -verbosity=0 corpus
