# What the test scripts share (source it). A script checks on after a failed
# check, so that one run names every fault, and ends with `exit $failed`.

# 1 once a check has failed.
failed=0

# fail MESSAGE...: reports a failed check on standard output.
fail() { echo "FAIL: $*"; failed=1; }

# give_up MESSAGE...: reports a failure after which nothing more can be
# checked, and ends the script with status 1.
give_up() { echo "FAIL: $*"; exit 1; }
