#!/usr/bin/env python3
"""The steps of a build tree's last build, from its .ninja_log and its dependency graph.

Prints the build's wall time (from the first step's start to the last step's end) beside its step
time (the time of all its steps added up) over the processors, the time of each kind of step, the
slowest ten, and the longest chain of steps: the steps one after another, each needing the one
before it, whose times add up to the most. No build of the tree can end sooner than that chain, on
any number of processors; a wall time well above the step time over the processors says the build
waited on it.

  tools/build-steps.py TREE [PROCESSORS]     PROCESSORS: the machine's unless given
  tools/build-steps.py --order-check TREE    fails when a source of the editor's folders, of the
                                             simulator or of its power-on image's tool waits on a
                                             link or a generated file, or that tool's link on the
                                             editor's windows

A step's time is the time from its start to its end: on a loaded machine it grows with the load.
"""

import os
import re
import signal
import subprocess
import sys


def last_build(tree):
    """The steps of the tree's last build: (start, end, outputs) in ms, one for each command.

    The log holds every build of the tree; a build writes each step as it ends, so the end times
    rise through one build and fall back where the next begins. A command with several outputs has
    a line for each, with the same times and hash.
    """
    lines = []
    with open(os.path.join(tree, ".ninja_log")) as log:
        for line in log:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 5:
                lines.append((int(fields[0]), int(fields[1]), fields[3], fields[4]))
    first = 0
    for i in range(1, len(lines)):
        if lines[i][1] < lines[i - 1][1]:
            first = i
    steps = {}
    for start, end, output, command in lines[first:]:
        steps.setdefault((start, end, command), []).append(output)
    return [(start, end, outputs) for (start, end, _), outputs in steps.items()]


def ninja(tree, tool):
    """What `ninja -t TOOL` prints for the tree; a tree ninja cannot read ends the run, said."""
    run = subprocess.run(["ninja", "-C", tree, "-t", tool], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"steps: ninja cannot read the graph of {tree}: {run.stderr.strip() or run.stdout.strip()}")
    return run.stdout


def graph(tree):
    """The tree's build graph: for each file, the files of the step that makes it (inputs, order-only
    inputs and the headers its compiler reported), as paths relative to the tree."""
    absolute = os.path.abspath(tree) + os.sep

    def name(path):
        return path[len(absolute) :] if path.startswith(absolute) else path

    dot = ninja(tree, "graph")
    # A step of one input and one output is drawn as an arrow from the one to the other; any other as a
    # node of its own (an ellipse) with arrows from its inputs and to its outputs.
    labels = {}
    step_nodes = set()
    before = {}
    for line in dot.splitlines():
        m = re.match(r'"(0x[0-9a-f]+)" \[label="([^"]*)"(, shape=ellipse)?\]$', line)
        if m:
            if m.group(3):
                step_nodes.add(m.group(1))
            else:
                labels[m.group(1)] = m.group(2)
            continue
        m = re.match(r'"(0x[0-9a-f]+)" -> "(0x[0-9a-f]+)"', line)
        if m:
            before.setdefault(m.group(2), []).append(m.group(1))
    made_from = {}
    for node, sources in before.items():
        if node not in labels:
            continue
        files = []
        for source in sources:
            files.extend(before.get(source, []) if source in step_nodes else [source])
        made_from[name(labels[node])] = [name(labels[f]) for f in files if f in labels]
    deps = ninja(tree, "deps")
    target = None
    for line in deps.splitlines():
        if line and not line.startswith(" "):
            target = name(line.split(": #deps")[0])
        elif line.strip() and target:
            made_from.setdefault(target, []).append(name(line.strip()))
    return made_from


# The compiles that must start as soon as the toolkit's headers are parsed: the editor's folders, the
# simulator and the tool that makes its power-on image. They need moc's output and their precompiled
# header, nothing any other step makes.
ORDER_CHECKED = re.compile(
    r"(^|/)CMakeFiles/(tovra_(model|transport|kernel|widgets|forms|windows|frame)|tovra4k-hostsim(-parts)?"
    r"|tovra-simimage)\.dir/.*\.(o|gch|pch)$")
ALLOWED_INPUT = re.compile(r"_autogen(/|_timestamp_deps$|$)|(^|/)cmake_pch\.|^cmake_object_order_depends_target_")
WAITED_ON = re.compile(r"^(lib|bin|module)/|^generated/|\.ttf$|\.stamp$|\.checked$")
# The editor's windows, which the power-on image's tool does not link.
WINDOWS = re.compile(r"(^|/)CMakeFiles/tovra_(widgets|forms|windows|frame)\.dir/|libtovra_editor\.")


def first_reached(made_from, output, stops):
    """The files the step that makes the output needs, directly or through files the build makes,
    that match stops; the walk goes no further than each of them."""
    found = []
    seen = set()
    todo = list(made_from.get(output, []))
    while todo:
        f = todo.pop()
        if f in seen:
            continue
        seen.add(f)
        if stops(f):
            found.append(f)
            continue
        todo.extend(made_from.get(f, []))
    return found


def order_check(tree):
    made_from = graph(tree)
    faults = []
    for output in sorted(made_from):
        if ORDER_CHECKED.search(output):
            waits = first_reached(made_from, output, lambda f: WAITED_ON.search(f) and not ALLOWED_INPUT.search(f))
            faults.extend(f"{output} waits on {f}" for f in waits)
    link = "bin/tovra-simimage"
    faults.extend(f"{link} waits on {f}" for f in first_reached(made_from, link, WINDOWS.search))
    for fault in faults:
        print(f"order-check: {fault}")
    checked = sum(1 for o in made_from if ORDER_CHECKED.search(o))
    print(f"order-check: {checked} compiles checked, {len(faults)} waits on what they do not need")
    return 1 if faults or not checked else 0


def kind(output):
    if re.search(r"\.(o|gch|pch)$", output):
        return "compile"
    if re.search(r"\.so(\.[0-9.]+)?$|\.a$|(^|/)bin/[^/]+$", output):
        return "link"
    return "other"


def main():
    if sys.argv[1] == "--order-check":
        return order_check(sys.argv[2])
    tree = sys.argv[1]
    processors = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    if not os.path.isfile(os.path.join(tree, ".ninja_log")):
        print(f"steps: {tree} was not built")
        return 0
    absolute = os.path.abspath(tree) + os.sep
    steps = []
    for start, end, outputs in last_build(tree):
        outputs = [o[len(absolute) :] if o.startswith(absolute) else o for o in outputs]
        steps.append((start, end, outputs))
    if not steps:
        print(f"steps: {tree} ran no step in its last build")
        return 0
    wall = max(end for _, end, _ in steps) - min(start for start, _, _ in steps)
    total = sum(end - start for start, end, _ in steps)
    print(f"steps of {tree}: {len(steps)}, {total / 1000:.0f} s of step time in all, "
          f"{wall / 1000:.1f} s from first start to last end")
    per = total / processors
    print(f"  step time over {processors} processors: {per / 1000:.1f} s; the wall time is "
          f"{wall / per if per else 0:.2f} times that")
    kinds = {}
    for start, end, outputs in steps:
        k = kind(outputs[0])
        count, ms = kinds.get(k, (0, 0))
        kinds[k] = (count + 1, ms + end - start)
    for k in ("compile", "link", "other"):
        count, ms = kinds.get(k, (0, 0))
        print(f"  {k:<8} {count:5d} steps {ms / 1000:7.0f} s  {100 * ms / total if total else 0:5.1f} %")
    print("  the slowest ten:")
    for start, end, outputs in sorted(steps, key=lambda s: s[0] - s[1])[:10]:
        print(f"  {(end - start) / 1000:7.1f} s  {kind(outputs[0]):<7} {outputs[0]}")

    # The longest chain: each step's longest chain ends with it and comes through the step before it
    # (one that makes a file it needs, found through the files no step of this build made) whose own
    # chain is the longest.
    made_from = graph(tree)
    step_of = {}
    for i, (_, _, outputs) in enumerate(steps):
        for output in outputs:
            step_of[output] = i

    def before(i):
        found = set()
        seen = set()
        todo = [f for o in steps[i][2] for f in made_from.get(o, [])]
        while todo:
            f = todo.pop()
            if f in seen:
                continue
            seen.add(f)
            if f in step_of:
                if step_of[f] != i:
                    found.add(step_of[f])
            else:
                todo.extend(made_from.get(f, []))
        return found

    befores = {i: before(i) for i in range(len(steps))}
    longest = {}
    through = {}
    for i in sorted(range(len(steps)), key=lambda i: steps[i][1]):
        best, via = 0, None
        for j in befores[i]:
            if j in longest and longest[j] > best:
                best, via = longest[j], j
        longest[i] = best + steps[i][1] - steps[i][0]
        through[i] = via
    last = max(longest, key=longest.get)
    chain = []
    while last is not None:
        chain.append(last)
        last = through[last]
    chain.reverse()
    print(f"  the longest chain of steps: {len(chain)} steps, {longest[chain[-1]] / 1000:.1f} s "
          f"(start and end in the build, in s):")
    show(steps, chain)
    # The chain the build waited on: back from the step that ended last, each time to the step before
    # it that ended last. A step that started well after the one before it ended waited for a
    # processor (ninja runs up to as many steps at once as it was told, in its own order).
    waited = [max(range(len(steps)), key=lambda i: steps[i][1])]
    while befores[waited[-1]]:
        waited.append(max(befores[waited[-1]], key=lambda j: steps[j][1]))
    waited.reverse()
    print(f"  the chain the build waited on: {len(waited)} steps, "
          f"{sum(steps[i][1] - steps[i][0] for i in waited) / 1000:.1f} s of step time:")
    show(steps, waited)
    return 0


def show(steps, chain):
    for i in chain:
        start, end, outputs = steps[i]
        print(f"  {start / 1000:6.1f} {end / 1000:6.1f} {(end - start) / 1000:5.1f}  {outputs[0]}")


if __name__ == "__main__":
    # Read through a pipe that closes early (head), it stops as the shell's own tools do.
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    sys.exit(main())
