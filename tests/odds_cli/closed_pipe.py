# Runs the program given with its standard output on a pipe whose reading end is already
# closed, as when the reader of `zorvane-odds … | head` has gone: the program must say so on
# standard error and end with status 1, not vanish without a word.
import os
import subprocess
import sys

reading, writing = os.pipe()
os.close(reading)
# restore_signals gives the program the default action for a broken pipe, as a shell would.
ended = subprocess.run([sys.argv[1], "7088", "100", "--runs", "300", "--format", "csv"], stdout=writing,
                       stderr=subprocess.PIPE, restore_signals=True, timeout=600)
said = ended.stderr.decode("utf-8", "replace")
if ended.returncode != 1 or "zorvane-odds：无法写出结果：接收结果的管道已关闭" not in said:
    sys.exit(f"ended with {ended.returncode}, not 1; it said:\n{said}")
