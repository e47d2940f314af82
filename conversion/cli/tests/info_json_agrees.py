#!/usr/bin/env python3
"""Parses tessaly-convert's JSON facts about a file with Python's json module
and checks them against its text report of the same file.

usage: info_json_agrees.py JSON_FILE REPORT_FILE
Prints each disagreement and exits 1 when there is one.
"""
import json
import re
import sys


def main(json_path, report_path):
    with open(json_path, encoding="utf-8") as f:
        facts = json.load(f)
    with open(report_path, encoding="utf-8", errors="replace") as f:
        report = f.read()
    problems = []

    def expect(what, json_value, report_value):
        if json_value != report_value:
            problems.append(f"{what}: JSON {json_value!r}, report {report_value!r}")

    def line_value(label):
        found = re.search(r"^" + re.escape(label) + r": (.*?)\r?$", report, re.M)
        return found.group(1) if found else None

    expect("format", facts["format"], line_value("Format Name"))

    timing = re.search(r"^Duration: (\S+?)(?:, start: (-?[\d.]+))?, bitrate: (\d+ kb/s|N/A)", report, re.M)
    if not timing:
        problems.append("the report has no Duration line")
    else:
        duration, start, bit_rate = timing.groups()
        if duration == "N/A":
            expect("duration", facts["duration_seconds"], None)
        else:
            hours, minutes, seconds = duration.split(":")
            report_seconds = int(hours) * 3600 + int(minutes) * 60 + float(seconds)
            # The report keeps milliseconds, cut rather than rounded.
            if facts["duration_seconds"] is None or not 0 <= facts["duration_seconds"] - report_seconds < 0.001:
                problems.append(f"duration: JSON {facts['duration_seconds']!r}, report {duration}")
        if start is not None and abs(facts["start_seconds"] - float(start)) > 1e-6:
            problems.append(f"start: JSON {facts['start_seconds']!r}, report {start}")
        json_rate = "N/A" if facts["bit_rate_bps"] is None else f"{facts['bit_rate_bps'] // 1000} kb/s"
        expect("bit rate", json_rate, bit_rate)

    lines = re.findall(
        r"^  Stream #0:(\d+)(?:\(([^)]*)\))?: (Video|Audio|Subtitle|Data|Attachment): (\S+)(.*)$", report, re.M)
    expect("stream count", len(facts["streams"]), len(lines))
    by_index = {stream["index"]: stream for stream in facts["streams"]}
    for index, language, kind, codec, rest in lines:
        stream = by_index.get(int(index))
        if stream is None:
            problems.append(f"stream {index} is missing from the JSON")
            continue
        expect(f"stream {index} type", stream["type"], kind.lower())
        expect(f"stream {index} codec", stream["codec"], codec.rstrip(","))
        expect(f"stream {index} language", stream["language"], language or None)
        if kind == "Video" and f"{stream['width']}x{stream['height']}" not in rest:
            problems.append(f"stream {index}: {stream['width']}x{stream['height']} not in {rest!r}")
        if kind == "Audio" and f"{stream['sample_rate']} Hz" not in rest:
            problems.append(f"stream {index}: {stream['sample_rate']} Hz not in {rest!r}")
        if kind in ("Audio", "Subtitle"):
            expect(f"stream {index} default", stream["default"], "(default)" in rest)
            expect(f"stream {index} forced", stream["forced"], "(forced)" in rest)
            title = re.search(
                r"^  Stream #0:" + index + r"\b.*\r?\n    Metadata:\r?\n      title +: (.*?)\r?$", report, re.M)
            expect(f"stream {index} title", stream["title"], title.group(1) if title else None)

    expect("chapters", facts["chapters"], len(re.findall(r"^  Chapter #0:", report, re.M)))

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
