#!/usr/bin/env bash
# Writes an invigilation file of G groups with `orvane encode`:
#   bench/make-sample-jk.sh ORVANE G OUT.jk
set -euo pipefail
orvane=$1 g=$2 out=$3
ini=$(mktemp)
trap 'rm -f "$ini"' EXIT
surnames=(王 李 张 刘 陈 杨 赵 黄 周 吴 徐 孙 胡 朱 高 林 何 郭 马 罗 欧阳 司马)
given=(芳 伟 秀英 敏 静 丽 强 磊 军 洋 勇 艳 杰 娟 涛 明 超 志远 晓东 海燕)
rooms=$(( g - 5 ))
{
    echo "[参数]"
    echo "考试名称=二〇二六年春季学期期末统一考试"
    echo "主考=王主考"
    echo "副主考=李副主考"
    echo "考场数=$rooms"
    echo "备用考场数=5"
    echo "监考员组数=$g"
    echo "连续序号吗=是"
    echo "连续序号考场起始序号=101"
    echo "甲校名称=第一中学"
    echo "乙校名称=第二中学"
    echo "[文件]"
    echo "保存时间=2026/12/12 9:00:00"
    echo "[数据]"
    for ((i = 1; i <= g; i++)); do
        a="${surnames[$(( (i * 7) % ${#surnames[@]} ))]}${given[$(( (i * 3) % ${#given[@]} ))]}"
        b="${surnames[$(( (i * 5 + 3) % ${#surnames[@]} ))]}${given[$(( (i * 11 + 1) % ${#given[@]} ))]}"
        echo "${i}J=$a,$([ $((i % 2)) = 0 ] && echo 男 || echo 女)"
        echo "${i}Y=$b,$([ $((i % 3)) = 0 ] && echo 男 || echo 女)"
    done
} >"$ini"
"$orvane" encode "$ini" "$out"
